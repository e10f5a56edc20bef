#pragma once

#include <array>
#include <string>
#include <vector>

#include "data/tables/RaceData.h"
#include "data/tables/RecordTable.h"

namespace vantrel {

/// The campaign of one motorbike class: three tiers of races in play order. The flags and counts are derived from the
/// races' stars, and hold only after `Research`.
struct CampaignGroupData {
    std::string class_;
    std::vector<std::string> images;  ///< the names of its pictures: open, then locked
    RecordTable<CampaignData> amateurs;
    RecordTable<CampaignData> pros;
    RecordTable<CampaignData> championships;

    bool isEnable = false;  ///< some race is open
    int starCount = 0;
    int completeCount = 0;  ///< races with at least one star
    bool isAmateurEnable = false;
    int amateurStarCount = 0;
    int amateurCompleteCount = 0;
    bool isProEnable = false;
    int proStarCount = 0;
    int proCompleteCount = 0;
    bool isChampionshipEnable = false;
    int championshipStarCount = 0;
    int championshipCompleteCount = 0;

    /// One tier's races with its derived fields.
    struct Tier {
        RecordTable<CampaignData>& races;
        bool& isEnable;
        int& starCount;
        int& completeCount;
    };

    void Describe(Fields& fields);
    /// Amateur, pro, championship.
    std::array<Tier, 3> tiers();

    void Research();
    /// Works out `isEnable` alone.
    bool ResearchOnlyEnable();
    /// Works out `isEnable`, and sets the flag of each tier that has an open race.
    bool ResearchEnable();
};

}  // namespace vantrel
