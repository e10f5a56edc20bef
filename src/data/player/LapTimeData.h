#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/tools/LapTime.h"

namespace vantrel {

/// The player's best times in one race, each list from the fastest to the slowest.
struct LapTimeData {
    static constexpr int LAP_TIME_MAX_COUNT = 10;

    std::vector<LapTime> totalLapTimes;
    std::vector<LapTime> bestLapTimes;

    /// Answers the time's position, after any equal times: 0 is a new record. -1 when it does not make the list.
    int PutTotalTime(const LapTime& lapTime);
    int PutBestTime(const LapTime& lapTime);

    /// "83.41 84.002&41.2 41.35": the total times and the best laps, in seconds.
    std::string ToSaveString() const;
    /// A piece that is no time empties both lists.
    void ParseSaveString(std::string_view s);
};

}  // namespace vantrel
