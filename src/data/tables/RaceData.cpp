/*
 * Names the authored fields of a race and of its campaign, practice and world-record kinds. Each
 * kind adds the common race fields through the base `Describe`, then its own, so a new common
 * field needs listing only once.
 */
#include "data/tables/RaceData.h"

#include "engine/assets/Fields.h"

namespace vantrel {

// `star` is listed too, so an entry can start a race locked with -1; one that leaves it out starts
// open, at 0.
void RaceData::Describe(Fields& fields) {
    fields.Add("title", title);
    fields.Add("level", level);
    fields.Add("class_", class_);
    fields.Add("helmet", helmet);
    fields.Add("star", star);
    fields.Add("mapName", mapName);
    fields.Add("raceRule", raceRule);
    fields.Add("lapCount", lapCount);
    fields.Add("playerCount", playerCount);
    fields.Add("AIClass", AIClass);
    fields.Add("AILevel", AILevel);
}

void CampaignData::Describe(Fields& fields) {
    RaceData::Describe(fields);
    fields.Add("rewardExperience", rewardExperience);
    fields.Add("reward1PositionCoin", reward1PositionCoin);
    fields.Add("reward2PositionCoin", reward2PositionCoin);
    fields.Add("reward3PositionCoin", reward3PositionCoin);
    fields.Add("rewardElsePositionCoin", rewardElsePositionCoin);
    fields.Add("rewardClearCoin", rewardClearCoin);
}

void PracticeData::Describe(Fields& fields) {
    RaceData::Describe(fields);
    fields.Add("newProduct", newProduct);
}

// `leaderboard` is a live object and not listed, so it is null in a freshly read record.
void WorldRecordData::Describe(Fields& fields) {
    RaceData::Describe(fields);
    fields.Add("newProduct", newProduct);
    fields.Add("googlePlayGamesID", googlePlayGamesID);
    fields.Add("appleGameCenterID", appleGameCenterID);
}

}  // namespace vantrel
