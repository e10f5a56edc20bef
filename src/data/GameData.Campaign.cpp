/*
 * Resets, saves and loads the stars of the campaign, and finds how far it is open. `campaignRaces`
 * flattens groups and tiers into one list, and saving and loading match characters to races by
 * position in it. That order is thus part of the save format: a race put in the middle shifts the
 * stars of those after it.
 */
#include "data/GameData.h"

#include "data/player/PlayerKeys.h"
#include "foundation/tools/SingleTool.h"

namespace vantrel {

std::vector<CampaignData*> GameData::campaignRaces() {
    std::vector<CampaignData*> races;
    for (CampaignGroupData& group : campaignGroupDatas) {
        for (const auto& tier : group.tiers()) {
            // These pointers lead into the tiers' own lists, so they hold only until those lists
            // change.
            for (CampaignData& race : tier.races) races.push_back(&race);
        }
    }
    return races;
}

void GameData::InitializeCampaign() {
    const auto races = campaignRaces();
    for (CampaignData* race : races) race->star = race == races.front() ? 0 : RaceData::LOCKED;
    campaignETCRewardData.DrawOils();
}

void GameData::SaveCampaign() {
    std::string stars;
    for (const CampaignData* race : campaignRaces()) stars += PlayerKeys::ToCharacter(race->star);
    PlayerKeys::SaveText("campaignDatas", stars);
}

void GameData::LoadCampaign() {
    const std::string stars = PlayerKeys::LoadText("campaignDatas");
    const auto races = campaignRaces();
    // A shorter text leaves the remaining races as they were, and surplus characters are ignored.
    for (std::size_t i = 0; i < std::min(stars.size(), races.size()); ++i) {
        races[i]->star = std::min(CharTool::ToInteger(stars[i]), RaceData::MAX_STAR);
    }
}

void GameData::ResearchCampaign() {
    for (CampaignGroupData& group : campaignGroupDatas) group.Research();
}

void GameData::UnlockCampaign() {
    for (CampaignData* race : campaignRaces()) race->star = 0;
}

// Searches from the end, so an enabled group counts even if one before it is closed. With none
// enabled, or no groups, the result is -1, which callers mustn't use as an index.
int GameData::lastOpenCampaignGroupIndex() {
    int index = static_cast<int>(campaignGroupDatas.size()) - 1;
    while (index >= 0 && !campaignGroupDatas[index].ResearchOnlyEnable()) --index;
    return index;
}

int GameData::GetLastOpenCampaignIndex(std::span<const CampaignData> campaignDatas) {
    int index = static_cast<int>(campaignDatas.size()) - 1;
    while (index >= 0 && campaignDatas[index].star == RaceData::LOCKED) --index;
    return index;
}

}  // namespace vantrel
