/*
 * Maintains two capped, sorted lists of times and their text form. Both lists share the same
 * insertion, writing and reading helpers, and differ only in which vector is passed.
 */
#include "data/player/LapTimeData.h"

#include <algorithm>
#include <cmath>

#include "foundation/storage/InvariantText.h"

namespace vantrel {
namespace {

// Inserts before the first strictly slower time, so 82 put into 80, 82, 85 lands at position 2,
// behind its equal. In a full list of ten, a time that is slower than or equal to the last gets
// position 10 and is refused. Any other pushes the last one out.
int Put(std::vector<LapTime>& times, const LapTime& lapTime) {
    const auto slower = std::ranges::find_if(times, [&](const LapTime& old) { return old.time() > lapTime.time(); });
    const auto position = static_cast<int>(slower - times.begin());
    if (position >= LapTimeData::LAP_TIME_MAX_COUNT) return -1;
    times.insert(slower, LapTime().Copy(lapTime));
    if (times.size() > LapTimeData::LAP_TIME_MAX_COUNT) times.pop_back();
    return position;
}

std::string WriteTimes(const std::vector<LapTime>& times) {
    std::string text;
    for (const LapTime& time : times) {
        if (!text.empty()) text += ' ';
        text += InvariantText::FromFloat(time.time());
    }
    return text;
}

bool ReadTimes(std::string_view text, std::vector<LapTime>& times) {
    for (const std::string_view piece : InvariantText::Split(text, " ")) {
        // Lets an empty list, written as an empty text, read back as no times.
        if (piece.empty()) continue;
        const auto seconds = InvariantText::ToFloat(piece);
        if (!seconds || !std::isfinite(*seconds)) return false;
        times.emplace_back(*seconds);
    }
    return true;
}

}  // namespace

int LapTimeData::PutTotalTime(const LapTime& lapTime) {
    return Put(totalLapTimes, lapTime);
}

int LapTimeData::PutBestTime(const LapTime& lapTime) {
    return Put(bestLapTimes, lapTime);
}

std::string LapTimeData::ToSaveString() const {
    return WriteTimes(totalLapTimes) + "&" + WriteTimes(bestLapTimes);
}

void LapTimeData::ParseSaveString(std::string_view s) {
    *this = {};
    const auto parts = InvariantText::Split(s, "&");
    if (parts.size() < 2) return;
    // A failed read may already have appended some times, so both lists are emptied again.
    if (!ReadTimes(parts[0], totalLapTimes) || !ReadTimes(parts[1], bestLapTimes)) *this = {};
}

}  // namespace vantrel
