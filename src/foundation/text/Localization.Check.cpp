/*
 * Checks the string table's file for mistakes and writes what it finds to the log. CheckFile reads
 * the text afresh, leaving the loaded table alone, and looks at it twice. First CheckCellCounts
 * compares raw lines by their commas, then CsvReader parses the rows and CheckTranslations
 * compares their cells.
 */
#include <fmt/format.h>

#include <sstream>

#include "engine/assets/Resources.h"
#include "engine/host/Log.h"
#include "foundation/text/CsvReader.h"
#include "foundation/text/Localization.h"

namespace vantrel {
namespace {

// A doubled quote flips the state twice and so leaves it as it was.
int CommasOutsideQuotes(const std::string& line) {
    int commas = 0;
    bool isQuoted = false;
    for (const char character : line) {
        if (character == '"') isQuoted = !isQuoted;
        if (character == ',' && !isQuoted) ++commas;
    }
    return commas;
}

void CheckCellCounts(std::string text) {
    std::erase(text, '\r');
    text.erase(text.find_last_not_of('\n') + 1);
    std::istringstream lines(text);
    std::optional<std::ptrdiff_t> expected;
    for (std::string line; std::getline(lines, line);) {
        const std::ptrdiff_t plainCommas = std::count(line.begin(), line.end(), ',');
        if (!expected) expected = plainCommas;
        if (plainCommas == *expected) continue;
        // Commas within quotes are told apart here: under a header with 2 commas, k,"a, b",c has 3
        // in the plain count but 2 outside quotes, and is not logged.
        const int commas = CommasOutsideQuotes(line);
        if (commas != *expected) Log::Info(fmt::format("(count) {} {}", commas, line));
    }
}

/// '.', '!', '?' or 0.
char FinalPunctuation(std::string_view text) {
    if (text.ends_with('.') || text.ends_with("。")) return '.';
    if (text.ends_with('!') || text.ends_with("！")) return '!';
    if (text.ends_with('?') || text.ends_with("？")) return '?';
    return 0;
}

std::string CheckTranslations(const CsvReader::Row& row, int number) {
    constexpr std::size_t REFERENCE = Localization::DEFAULT_LANGUAGE_INDEX + 1;
    std::string report;
    // A row too short to hold the reference ends the loop before row[REFERENCE] is touched.
    for (std::size_t i = REFERENCE + 1; i < row.size() && !row[REFERENCE].empty(); ++i) {
        const std::string entry = fmt::format(">>> [{}] {} <<<\n{}\n\n", number, row.front(), row[i]);
        if (row[i].starts_with(' ')) report += "(space) " + entry;
        if (FinalPunctuation(row[i]) != FinalPunctuation(row[REFERENCE])) report += entry;
    }
    return report;
}

}  // namespace

void Localization::CheckFile() {
    const std::optional<std::string> text = Resources::ReadFile(std::string(ASSET_PATH) + ".csv");
    if (!text) return Log::Info("can not open file.");
    CheckCellCounts(*text);

    std::string report;
    int number = 0;
    CsvReader reader(*text);
    while (const auto row = reader.ReadRow()) {
        if (row->size() >= 2) report += CheckTranslations(*row, ++number);
    }
    Log::Info(report);
}

}  // namespace vantrel
