/*
 * Builds both columns of a practice record with one helper, which numbers the lines, fills the
 * gaps and colours the marked one.
 */
#include "screens/race/RaceTexts.h"

#include <algorithm>
#include <span>

#include <fmt/format.h>

#include "data/player/LapTimeData.h"
#include "services/gameservices/GameServiceHelper.h"

namespace vantrel::RaceTexts {
namespace {

constexpr int LINE_COUNT = 9;

std::string Column(std::span<const LapTime> times, int markedRank) {
    std::string column;
    for (int rank = 0; rank < LINE_COUNT; ++rank) {
        const bool isSet = rank < std::ssize(times);
        const std::string line =
            fmt::format("{}. {}", rank + 1, isSet ? times[rank].sTime : GameServiceHelper::text_leaderboardEmptyTime);
        if (rank > 0) column += '\n';
        // A marked rank that has no time stays uncoloured.
        column += isSet && rank == markedRank ? "[FF1C1C]" + line + "[FFFFFF]" : line;
    }
    return column;
}

}  // namespace

PracticeColumns PracticeRecord(const LapTimeData& record, int totalTimeRank, int bestTimeRank) {
    // Five best laps beside three totals are cut to the first three.
    const std::size_t bestCount = std::min(record.bestLapTimes.size(), record.totalLapTimes.size());
    return {Column(record.totalLapTimes, totalTimeRank),
            Column(std::span(record.bestLapTimes).first(bestCount), bestTimeRank)};
}

}  // namespace vantrel::RaceTexts
