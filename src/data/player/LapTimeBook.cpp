/*
 * Keeps lap-time records by race name and turns them into one text and back, a line for each race.
 * The times themselves are written and read by LapTimeData.
 */
#include "data/player/LapTimeBook.h"

#include "foundation/storage/InvariantText.h"

namespace vantrel {

LapTimeData& LapTimeBook::Get(std::string_view name) {
    for (auto& [recordName, record] : _records) {
        if (recordName == name) return record;
    }
    // Appending to a deque leaves references to its elements valid, so records handed out earlier
    // survive this.
    return _records.emplace_back(name, LapTimeData()).second;
}

std::string LapTimeBook::ToSaveString() const {
    std::string text;
    for (const auto& [name, record] : _records) {
        if (record.totalLapTimes.empty()) continue;
        if (!text.empty()) text += '\n';
        text += name + ":" + record.ToSaveString();
    }
    return text;
}

void LapTimeBook::ParseSaveString(std::string_view text) {
    Clear();
    for (const std::string_view line : InvariantText::Split(text, "\n")) {
        const auto parts = InvariantText::Split(line, ":");
        // Parsing replaces the record's content, so when a name occurs twice the later line wins.
        if (parts.size() >= 2 && !parts[0].empty() && !parts[1].empty()) Get(parts[0]).ParseSaveString(parts[1]);
    }
}

}  // namespace vantrel
