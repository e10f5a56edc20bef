// What a finished race adds to the player's state. Nothing here shows anything, so it does not need the result screen
// to be there still.
#pragma once

#include <span>

#include "data/tables/RaceData.h"

namespace vantrel {

class LapTime;
struct LapTimeData;

namespace RaceBooking {

struct Campaign {
    int newCampaignStar = 0;       ///< 0 unless the race has more stars than before.
    int coinDifferent = 0;         ///< For the place.
    int specialCoinDifferent = 0;  ///< For the first star.
};

/// The places of the race's times in the lists, from 0; -1 for a time that is not listed.
struct Practice {
    int practiceTotalTimeRank = -1;
    int practiceBestTimeRank = -1;
};

constexpr int PODIUM_PLACES = 3;

// Each of these two is one write.
Campaign BookCampaign(CampaignData& race, int place, std::span<RaceData* const> nextRaces);
Practice BookPractice(LapTimeData& record, const LapTime& totalLapTime, const LapTime& bestLapTime);

/// Call it after a report that succeeded. It pays for what the player's row has gained since it was last kept, and
/// then keeps the row, so no gain pays twice. Returns whether the row had gained.
bool BookWorldRecord(Leaderboard& leaderboard);

}  // namespace RaceBooking

}  // namespace vantrel
