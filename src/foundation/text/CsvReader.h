// Reads the rows of the string table's CSV text. Quoted cells may hold commas, doubled quotes and line breaks, and a
// backslash followed by n is a line feed everywhere. Empty cells at the end of a row are left out, and so is a row
// whose quoted cell is still open at the end of the text. Any bytes are accepted.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vantrel {

class CsvReader {
public:
    using Row = std::vector<std::string>;

    /// The text must outlive the reader.
    explicit CsvReader(std::string_view text) : _rest(text) {}

    /// Nothing at the end of the table.
    std::optional<Row> ReadRow();

private:
    void SkipControlCharacters();
    std::string ReadLine();
    std::optional<std::string> ReadQuotedCell(std::string& line, std::size_t& position);

    std::string_view _rest;
};

}  // namespace vantrel
