// Any text can be read as the lap-time records, and whatever was read is written and read again without change.

#include <cstdint>
#include <cstdlib>

#include "data/player/LapTimeBook.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vantrel::LapTimeBook book;
    book.ParseSaveString({reinterpret_cast<const char*>(data), size});
    const std::string written = book.ToSaveString();
    book.ParseSaveString(written);
    if (book.ToSaveString() != written) std::abort();
    return 0;
}
