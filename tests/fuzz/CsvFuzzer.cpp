// Feeds any bytes to the CSV reader. It must come to an end, and every row that it reads must survive being written
// with quotes and read again.
#include <cstdint>
#include <cstdlib>

#include "foundation/text/CsvReader.h"

namespace {

using vantrel::CsvReader;

std::string Write(const CsvReader::Row& row) {
    std::string text;
    for (const std::string& cell : row) {
        text += '"';
        for (const char character : cell) {
            if (character == '"') text += '"';
            text += character;
        }
        text += "\",";
    }
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CsvReader reader({reinterpret_cast<const char*>(data), size});
    std::size_t rows = 0;
    while (const auto row = reader.ReadRow()) {
        if (++rows > size) std::abort();
        if (!row->empty() && CsvReader(Write(*row)).ReadRow() != row) std::abort();
    }
    return 0;
}
