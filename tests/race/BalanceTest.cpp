#include "data/GameData.h"
#include "support/KeyRider.h"
#include "support/RaceTest.h"

namespace vantrel {
namespace {

/// A campaign race by its position, on the first motorbike of its class.
struct Attempt {
    int race;
    bool upgraded;  ///< as far as the career of GameTablesTest takes the motorbike by then, else not at all
    bool earnsAStar;
};

void PrintTo(const Attempt& attempt, std::ostream* out) {
    *out << "race " << attempt.race << (attempt.upgraded ? " upgraded" : " unupgraded");
}

/// The upgrade level that a career brings to a race: within three levels of the rivals of every race of the class so
/// far, since upgrades are never lost.
int CareerUpgradeLevel(int race) {
    const auto races = GameData::instance().campaignRaces();
    int level = 0;
    for (int i = 0; i <= race; ++i) {
        if (races[i]->class_ != races[race]->class_) continue;
        while (static_cast<float>(level) < races[i]->AILevel - 3) ++level;
    }
    return level;
}

class BalanceTest : public RaceTest, public testing::WithParamInterface<Attempt> {};

TEST_P(BalanceTest, TheKeyRiderStartsWellAndNeedsUpgradesForTheChampionships) {
    const CampaignData& campaign = *GameData::instance().campaignRaces().at(GetParam().race);
    const int upgradeLevel = GetParam().upgraded ? CareerUpgradeLevel(GetParam().race) : 0;
    race.emplace(TrialRace::Options{.mapName = campaign.mapName,
                                    .class_ = campaign.class_,
                                    .laps = campaign.lapCount,
                                    .computerRidesPlayer = false,
                                    .rivalsLevel = campaign.AILevel,
                                    .upgradeLevel = upgradeLevel});
    race->Start();
    RideByKeys(*race);

    const TrialRace::Record& own = race->records().back();
    ASSERT_TRUE(own.finished);
    const auto ahead = std::ranges::count_if(
        race->records(), [&](const TrialRace::Record& record) { return record.totalTime < own.totalTime; });
    EXPECT_EQ(ahead < 3, GetParam().earnsAStar) << "place " << ahead + 1 << " at level " << upgradeLevel;
}

// The first race, then a championship race of each class both ways, on the circuits that are hardest to tune: the
// desert and the coast favour a bare motorbike, and the town circuits of the fast classes make upgrades count least.
INSTANTIATE_TEST_SUITE_P(Campaign, BalanceTest,
                         testing::ValuesIn<Attempt>({{0, false, true},
                                                     {11, false, false},
                                                     {11, true, true},
                                                     {20, false, false},
                                                     {20, true, true},
                                                     {34, false, false},
                                                     {34, true, true},
                                                     {44, false, false},
                                                     {44, true, true},
                                                     {46, false, false},
                                                     {47, true, true},
                                                     {56, false, false},
                                                     {56, true, true},
                                                     {57, true, true},
                                                     {58, false, false},
                                                     {59, false, false},
                                                     {59, true, true}}));

}  // namespace
}  // namespace vantrel
