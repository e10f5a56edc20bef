/*
 * Derives the open flags, star sums and completed-race counts of a motorbike class from the stars
 * of its races. `tiers()` hands out references into the group, so one loop can write the
 * separately named fields of the three tiers. Nothing is updated by itself: after a race's `star`
 * changes, a research method has to run again.
 */
#include "data/tables/CampaignGroupData.h"

#include <algorithm>

namespace vantrel {
namespace {

bool HasOpenRace(const CampaignGroupData::Tier& tier) {
    return std::ranges::any_of(tier.races, [](const RaceData& race) { return race.star != RaceData::LOCKED; });
}

}  // namespace

void CampaignGroupData::Describe(Fields& fields) {
    fields.Add("class_", class_);
    fields.Add("images", images);
    fields.Add("amateurs", amateurs);
    fields.Add("pros", pros);
    fields.Add("championships", championships);
}

std::array<CampaignGroupData::Tier, 3> CampaignGroupData::tiers() {
    return {{{amateurs, isAmateurEnable, amateurStarCount, amateurCompleteCount},
             {pros, isProEnable, proStarCount, proCompleteCount},
             {championships, isChampionshipEnable, championshipStarCount, championshipCompleteCount}}};
}

void CampaignGroupData::Research() {
    ResearchOnlyEnable();
    starCount = completeCount = 0;
    for (const Tier& tier : tiers()) {
        tier.isEnable = HasOpenRace(tier);
        tier.starCount = tier.completeCount = 0;
        for (const CampaignData& race : tier.races) {
            // Passes over locked races (-1) as well as open ones without a star (0), so a locked
            // race cannot lower the sum. Stars of 3, 1, 0 and -1 give 4 stars and 2 complete.
            if (race.star <= 0) continue;
            tier.starCount += race.star;
            ++tier.completeCount;
        }
        starCount += tier.starCount;
        completeCount += tier.completeCount;
    }
}

bool CampaignGroupData::ResearchOnlyEnable() {
    isEnable = std::ranges::any_of(tiers(), HasOpenRace);
    return isEnable;
}

// Only raises tier flags: one that is already set stays set until `Research` works it out again.
bool CampaignGroupData::ResearchEnable() {
    for (const Tier& tier : tiers()) {
        if (HasOpenRace(tier)) tier.isEnable = true;
    }
    return ResearchOnlyEnable();
}

}  // namespace vantrel
