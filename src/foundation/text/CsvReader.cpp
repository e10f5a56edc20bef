/*
 * Cuts CSV text into rows, taking characters off the front of _rest as it goes. ReadRow fetches
 * one line and walks it cell by cell; a quoted cell that is still open at the line's end makes
 * ReadQuotedCell fetch the next line into the same variable, so the walk carries on there. Control
 * characters before a row, blank lines among them, are skipped.
 */
#include "foundation/text/CsvReader.h"

#include <algorithm>

namespace vantrel {

std::optional<CsvReader::Row> CsvReader::ReadRow() {
    SkipControlCharacters();
    if (_rest.empty()) return {};

    Row row;
    std::string line = ReadLine();
    for (std::size_t position = 0; position < line.size();) {
        const std::size_t mark = std::min(line.find_first_of(",\"", position), line.size());
        if (mark < line.size() && line[mark] == '"') {
            position = mark + 1;
            auto cell = ReadQuotedCell(line, position);
            if (!cell) return {};
            row.push_back(std::move(*cell));
        } else {
            row.push_back(line.substr(position, mark - position));
            position = mark + 1;
        }
    }
    while (!row.empty() && row.back().empty()) row.pop_back();
    // A line of commas alone gives a row with no cells, which is not the end of the table.
    return row;
}

void CsvReader::SkipControlCharacters() {
    while (!_rest.empty() && static_cast<unsigned char>(_rest.front()) < ' ') _rest.remove_prefix(1);
}

std::string CsvReader::ReadLine() {
    std::string line;
    while (!_rest.empty() && _rest.front() != '\n' && _rest.front() != '\r') {
        const bool escapedLineFeed = _rest.starts_with("\\n");
        line += escapedLineFeed ? '\n' : _rest.front();
        _rest.remove_prefix(escapedLineFeed ? 2 : 1);
    }
    if (!_rest.empty()) _rest.remove_prefix(_rest.starts_with("\r\n") ? 2 : 1);
    return line;
}

/// Starts behind the opening quote and leaves `position` at the next cell, in a later `line` if the cell spans lines.
std::optional<std::string> CsvReader::ReadQuotedCell(std::string& line, std::size_t& position) {
    std::string cell;
    while (true) {
        // Behind the opening quote, x""y",z gives the cell x"y, and position ends at z.
        const std::size_t quote = line.find('"', position);
        cell += line.substr(position, quote - position);
        if (quote == std::string::npos) {
            if (_rest.empty()) return {};
            cell += '\n';
            line = ReadLine();
            position = 0;
        } else if (line[quote + 1] == '"') {
            cell += '"';
            position = quote + 2;
        } else {
            position = std::min(line.find(',', quote), line.size()) + 1;
            return cell;
        }
    }
}

}  // namespace vantrel
