// Names and texts that several race screens share.
#pragma once

#include <string>

namespace vantrel {

struct LapTimeData;

namespace RaceTexts {

/// The two lists of a practice record, each as nine numbered lines.
struct PracticeColumns {
    std::string totalLapTimes;
    std::string bestLapTimes;
};

/// A rank, counted from 0, marks that line of its column in red; -1 marks none.
PracticeColumns PracticeRecord(const LapTimeData& record, int totalTimeRank = -1, int bestTimeRank = -1);

inline std::string MapTitleSprite(const std::string& mapName) {
    return "Race - Map Title Image - " + mapName;
}
inline std::string MiniMapSprite(const std::string& mapName) {
    return "Mini Map - " + mapName;
}

}  // namespace RaceTexts

}  // namespace vantrel
