#include "data/GameData.h"
#include "support/KeyRider.h"
#include "support/RaceTest.h"

namespace vantrel {
namespace {

/// A campaign race by its position, on the first motorbike of its class.
struct Attempt {
    int race;
    int upgradeLevel;
    bool earnsAStar;
};

void PrintTo(const Attempt& attempt, std::ostream* out) {
    *out << "race " << attempt.race << " at level " << attempt.upgradeLevel;
}

class BalanceTest : public RaceTest, public testing::WithParamInterface<Attempt> {};

TEST_P(BalanceTest, TheKeyRiderStartsWellAndNeedsUpgradesForTheChampionships) {
    const CampaignData& campaign = *GameData::instance().campaignRaces().at(GetParam().race);
    race.emplace(TrialRace::Options{.mapName = campaign.mapName,
                                    .class_ = campaign.class_,
                                    .laps = campaign.lapCount,
                                    .computerRidesPlayer = false,
                                    .rivalsLevel = campaign.AILevel,
                                    .upgradeLevel = GetParam().upgradeLevel});
    race->Start();
    RideByKeys(*race);

    const TrialRace::Record& own = race->records().back();
    ASSERT_TRUE(own.finished);
    const auto ahead = std::ranges::count_if(
        race->records(), [&](const TrialRace::Record& record) { return record.totalTime < own.totalTime; });
    EXPECT_EQ(ahead < 3, GetParam().earnsAStar) << "place " << ahead + 1;
}

INSTANTIATE_TEST_SUITE_P(Campaign, BalanceTest,
                         testing::ValuesIn<Attempt>({{0, 0, true},
                                                     {10, 0, false},
                                                     {10, 8, true},
                                                     {23, 0, false},
                                                     {23, 10, true},
                                                     {34, 0, false},
                                                     {34, 10, true},
                                                     {45, 0, false},
                                                     {45, 10, true},
                                                     {56, 0, false},
                                                     {56, 12, true}}));

}  // namespace
}  // namespace vantrel
