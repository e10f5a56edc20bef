/*
 * Drives the player's saved state through loading, changing, saving and relaunching, and reads the
 * stored keys to see what reached the file. All cases share one GameData object and its tables, so
 * a case that changes a table has to put it back. Load opens the way for Save: before it, and
 * again after a restart, saving writes nothing. Values that are unknown or out of range must fall
 * back without spoiling the rest of the state.
 */
#include "data/GameData.h"

#include <gmock/gmock.h>

#include <climits>
#include <numeric>

#include "data/GameRealtimeManager.h"
#include "data/GameSetting.h"
#include "data/player/PlayerKeys.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scenes.h"
#include "foundation/storage/PlayerPrefsTool.h"
#include "support/SaveFileTest.h"

namespace vantrel {
namespace {

using Brenth::PlayerPrefs;

class GameDataTest : public SaveFileTest {
protected:
    // Restart switches to this scene, for which an empty one is enough.
    GameDataTest() { WriteAsset("Scenes/Initialize2.yaml", "{}"); }

    // Only the store is reopened. The GameData object is the same one as before, so a value that
    // Load does not replace would still be there from the earlier run.
    void Relaunch() {
        Reopen();
        data.Load();
    }

    // The category has to be chosen before the key is written, so that the value lands under the
    // "[GameData] " prefix that the cases read back.
    static void Store(const std::string& key, int value) {
        PlayerKeys::UseCategory();
        PlayerPrefsTool::SetInt(key, value);
        PlayerPrefsTool::Save();
    }

    // The name must be in the table, since the search result is dereferenced as it is.
    EventData& EventNamed(std::string_view name) { return *std::ranges::find(data.eventDatas, name, &EventData::name); }

    GameData& data = GameData::instance();
};

TEST_F(GameDataTest, ANewPlayerStartsFromTheDefaultsAndSavesOnlyAfterLoading) {
    data.Initialize(true);
    data.Save();
    EXPECT_FALSE(TakeFile());

    data.Load();
    data.Save();
    EXPECT_EQ(PlayerPrefs::GetInt("[GameData] coin.value"), data.coin.default_);
    // One character for each of the campaign's 60 races: the first is open with no star, the other
    // 59 are closed.
    EXPECT_EQ(PlayerPrefs::GetString("[GameData] campaignDatas"), "0" + std::string(59, '-'));
    EXPECT_EQ(PlayerPrefs::GetString("[GameData] notifyRewardDatas"), "{}");
    for (const std::string kind : {"Motorbike", "Rider", "Suit", "Helmet"}) {
        EXPECT_EQ(PlayerPrefs::GetInt("[GameData] purchase" + kind + "s.Count"), 1) << kind;
        // The default of -2 keeps an absent key from passing as the expected 0.
        EXPECT_EQ(PlayerPrefs::GetInt("[GameData] selectPurchase" + kind + "Index", -2), 0) << kind;
    }
    const auto& oils = data.campaignETCRewardData.oils;
    // The sum is 15 + 28 + 60 + 60 + 40 = 203, whichever entry holds which amount.
    EXPECT_EQ(std::accumulate(oils.begin(), oils.end(), 0), 3 * 5 + 7 * 4 + 20 * 3 + 30 * 2 + 40);
}

TEST_F(GameDataTest, TheWholeStateComesBackInTheNextRun) {
    // An extra offer that can be taken just once. It has to be in the table before Load, so that
    // its count of tries is stored and read back with the others.
    data.oilDatas.push_back({});
    data.oilDatas.back().maxTry = 1;
    data.Load();
    // The new motorbike must be selected before the next two calls, because the upgrade and the
    // mileage go to the selected one.
    data.setSelectPurchaseMotorbikeIndex(data.AddPurchaseMotorbike(7, 4, 5));
    // A raise beyond the top stops there: the level reads 15 after the relaunch.
    data.AddUpgradeCurveLevel(99);
    data.AddMileage(50'000, false);
    data.setSelectPurchaseHelmetIndex(data.AddPurchaseHelmet(3));
    data.campaignGroupDatas[1].pros[2].star = 2;
    data.GetLapTimeData(RaceType::WorldRecord, "Harbour").PutTotalTime(LapTime(83.41f));
    data.notifyRewardDatas.Set("oil", 500);
    data.SetRewardEvent("Tire first repair");
    data.BuildShowOilDatas();
    // Uses up the offer's single try, which is why the list built after the relaunch is one
    // shorter than the table.
    GameData::TakeOil(*data.showOilDatas.back());
    data.removeAdvertise = true;
    data.Save();
    EXPECT_EQ(PlayerPrefs::GetString("[GameData] lapTimeDatas"), "WorldRecord - Harbour:83.41&");

    // Cleared in memory so that the true seen at the end can only have come from the file.
    data.removeAdvertise = false;
    Relaunch();
    const PurchaseMotorbike& motorbike = *data.selectPurchaseMotorbike();
    EXPECT_EQ(std::tuple(motorbike.ID, motorbike.engineOilData->ID, motorbike.tireData->ID), std::tuple(7, 4, 5));
    EXPECT_EQ(motorbike.upgradeCurveLevel, 15);
    EXPECT_FLOAT_EQ(motorbike.engineOilConditionRatio(), 1 - 50'000.f / motorbike.engineOilData->mileage);
    EXPECT_EQ(data.selectPurchaseHelmet()->ID, 3);
    EXPECT_EQ(data.campaignGroupDatas[1].pros[2].star, 2);
    EXPECT_EQ(data.lastOpenCampaignGroupIndex(), 1);
    EXPECT_EQ(data.GetLapTimeData("WorldRecord - Harbour").totalLapTimes.size(), 1u);
    EXPECT_TRUE(data.isHaveNotifyReward());
    // The event's state is stored, but the list of events to show is not: it is empty after a load
    // although a reward is waiting.
    EXPECT_EQ(EventNamed("Tire first repair").state, EventState::Reward);
    EXPECT_TRUE(data.showRewardEventDatas.empty());
    data.BuildShowOilDatas();
    EXPECT_EQ(data.showOilDatas.size(), data.oilDatas.size() - 1);
    EXPECT_TRUE(data.removeAdvertise);

    // The tables are read once a process: the cases after this one expect them as the file has them.
    data.oilDatas.pop_back();
    data.BuildShowOilDatas();
}

TEST_F(GameDataTest, StoredValuesThatTheTablesLackFallBackAndAreNotLost) {
    // The count is far beyond the entries that exist. Of the two stored below, only the one with
    // ID 6 is in the table, so the list must end up with a single motorbike.
    Store("purchaseMotorbikes.Count", INT_MAX);
    Store("purchaseMotorbikes.0.ID", 999);
    Store("purchaseMotorbikes.1.ID", 6);
    Store("purchaseMotorbikes.1.engineOilID", 999);
    Store("purchaseMotorbikes.1.tireID", -7);
    Store("purchaseMotorbikes.1.upgradeSpeedLevel", 400);
    Store("purchaseSuits.Count", 1);
    Store("purchaseSuits.0.ID", 999);
    Store("selectPurchaseHelmetIndex", 5);
    Store("level.value", 0);
    // Neither text fits its table. The 9 is brought down to 3 and the x reads as 0, giving "30--"
    // when saved. Of the events only the 2 is a valid state, and it keeps its place in "0020".
    PlayerKeys::SaveText("campaignDatas", "9x");
    PlayerKeys::SaveText("eventDatas", "7-2");
    Relaunch();

    ASSERT_EQ(data.purchaseMotorbikes().size(), 1u);
    const PurchaseMotorbike& motorbike = *data.selectPurchaseMotorbike();
    EXPECT_EQ(motorbike.ID, 6);
    EXPECT_EQ(motorbike.engineOilData->ID, motorbike.data->defaultEngineOilID);
    EXPECT_EQ(motorbike.tireID, motorbike.data->defaultTireID);
    EXPECT_EQ(motorbike.upgradeSpeedLevel, 15);
    EXPECT_EQ(data.selectPurchaseSuit()->ID, data.DEFAULT_SUIT_ID);
    EXPECT_EQ(data.selectPurchaseHelmetIndex(), 0);
    EXPECT_EQ(data.level.value(), 1);

    data.Save();
    // The motorbike that the table lacks is written back behind the known one, so loading and
    // saving does not cost the player a purchase.
    EXPECT_EQ(PlayerPrefs::GetInt("[GameData] purchaseMotorbikes.1.ID"), 999);
    EXPECT_EQ(PlayerPrefs::GetInt("[GameData] purchaseMotorbikes.Count"), 2);
    EXPECT_THAT(PlayerPrefs::GetString("[GameData] campaignDatas", ""), testing::StartsWith("30--"));
    EXPECT_THAT(PlayerPrefs::GetString("[GameData] eventDatas", ""), testing::StartsWith("0020"));
}

TEST_F(GameDataTest, ASaveFromLongerTablesInAnotherOrderFitsTheseOnes) {
    const auto& suits = data.suitDatas;
    Store("level.value", 5000);
    // Stored as 5, 0 but held in the table's order. Suit 3 therefore goes between them at index 1,
    // and the selected suit 5 moves to index 2. Whoever adds a purchase must expect the
    // selection's index to change while the suit stays the same.
    Store("purchaseSuits.Count", 2);
    Store("purchaseSuits.0.ID", suits[5].ID);
    Store("purchaseSuits.1.ID", suits[0].ID);
    Relaunch();
    EXPECT_EQ(data.level.value(), std::ssize(data.levelExperienceDatas));
    // Bringing the level down to the table's length on loading does not count as a change.
    EXPECT_FALSE(data.isDifferent());

    EXPECT_EQ(data.AddPurchaseSuit(suits[3].ID), 1);
    EXPECT_EQ(data.selectPurchaseSuitIndex(), 2);
    EXPECT_EQ(data.selectPurchaseSuit()->ID, suits[5].ID);
}

TEST_F(GameDataTest, ExperienceRaisesSeveralLevelsUpToTheTablesLength) {
    // The tables are kept for the whole process: the shipped ones go back when the case ends.
    const std::vector<int> shipped = std::exchange(data.levelExperienceDatas, {0, 100, 250, 500});
    data.Load();
    // With thresholds of 0, 100, 250 and 500, a total of 90 is level 1, 290 passes two thresholds
    // at once for level 3, and 5290 reaches level 4, the last. The final gain would overflow, so
    // the total stops at INT_MAX.
    for (const auto& [gain, level] : {std::pair{90, 1}, {200, 3}, {5000, 4}, {INT_MAX, 4}}) {
        data.AddExperience(gain);
        EXPECT_EQ(data.level.value(), level);
    }
    EXPECT_EQ(data.experience.value(), INT_MAX);
    EXPECT_TRUE(data.isDifferent());
    data.ResetDifferent();
    // Mileage on its own does not mark the state as different, while experience and levels do.
    data.AddMileage(10, false);
    EXPECT_FALSE(data.isDifferent());
    data.levelExperienceDatas = shipped;
}

TEST_F(GameDataTest, MileageIsCappedExceptForThePenaltyAndNeverWrapsRound) {
    data.Load();
    // The penalty may pass the cap of 2,000,000,000, giving 2,000,003,000, but the next ordinary
    // ride brings the total back to it. The oil counter ends at the cap as well. The tyre counter
    // would come to 4,000,003,000, more than an int holds, so it stops at INT_MAX.
    data.AddMileage(GameData::MAX_MILEAGE, false);
    data.AddMileage(3000, true);
    EXPECT_EQ(data.mileage.value(), 2'000'003'000);
    data.AddMileage(GameData::MAX_MILEAGE, false);
    const PurchaseMotorbike& motorbike = *data.selectPurchaseMotorbike();
    EXPECT_EQ(data.mileage.value(), GameData::MAX_MILEAGE);
    EXPECT_EQ(motorbike.mileageAfterEngineOilChange, GameData::MAX_MILEAGE);
    EXPECT_EQ(motorbike.mileageAfterTireChange, INT_MAX);
    EXPECT_EQ(motorbike.tireConditionRatio(), 0);
}

TEST_F(GameDataTest, PushedRewardsArePaidInOrderAndBadOnesDropped) {
    // The text "7" counts as a number, "gold" is no known reward and 1.5 helmets is not a whole
    // one.
    PlayerKeys::SaveText("notifyRewardDatas", R"({"oil": "7", "gold": 5, "helmet": 1.5, "coin": 500})");
    data.Load();
    std::vector<std::string> paid;
    // A reward is taken off the list even when it is refused and the call returns false. Otherwise
    // the loop would not end.
    while (data.isHaveNotifyReward()) {
        std::string image;
        int value = 0;
        if (data.ProcessNotifyReward(image, value)) paid.push_back(image + " +" + std::to_string(value));
    }
    EXPECT_THAT(paid, testing::ElementsAre("(Oil) 10 +7", "(Coin) 5000 +500"));
    // Nothing here calls Save, so the coins can only be back after the relaunch because paying a
    // reward stores it.
    Relaunch();
    EXPECT_EQ(data.coin.value(), data.coin.default_ + 500);
    EXPECT_FALSE(data.isHaveNotifyReward());

    // Neither a list nor a text that breaks off is an object of rewards. Both must read as no
    // rewards and not stop the load.
    for (const char* bad : {"[1]", "{\"coin\": "}) {
        PlayerKeys::SaveText("notifyRewardDatas", bad);
        data.Load();
        EXPECT_FALSE(data.isHaveNotifyReward());
    }
}

TEST_F(GameDataTest, RandomPiecesAddUpToTheCount) {
    std::array<int, 4> pieces{};
    for (int round = 1; round <= 50; ++round) {
        // The pieces are added to what the array already holds, so the sum grows by 25 each round.
        GameData::GetRandomUpgradePieces(25, pieces);
        ASSERT_EQ(std::accumulate(pieces.begin(), pieces.end(), 0), 25 * round);
    }
    // 50 rounds of 25 give 1250 pieces, or about 312 of each kind. More than 200 of each shows
    // that none is left out.
    EXPECT_THAT(pieces, testing::Each(testing::Gt(200)));
}

TEST_F(GameDataTest, EventsAreReachedOnceAndListedByUrgency) {
    data.Load();
    for (CampaignData& race : data.campaignGroupDatas[1].amateurs) race.star = 2;
    data.campaignGroupDatas[1].pros[0].star = 0;
    data.AddMileage(5000, false);
    // The second visit repeats every call and must not list an event twice. The unknown name is
    // passed over.
    for (int visit = 0; visit < 2; ++visit) {
        data.ResearchCampaign();
        data.ResearchEvent();
        data.SetRewardEvent("First ad viewing");
        data.SetRewardEvent("No such event");
    }
    EXPECT_THAT(data.showRewardEventDatas,
                testing::ElementsAre(&EventNamed("B class amateur clear"), &EventNamed("First ad viewing")));
    EXPECT_EQ(data.rewardEventCount, 2);
    EXPECT_TRUE(data.campaignGroupDatas[1].isProEnable);
    // The amateur races at two stars bring 8 of the 18 stars.
    EXPECT_FLOAT_EQ(EventNamed("B class 18 stars").complete, 8 / 18.f);

    EventNamed("First ad viewing").state = EventState::Achieve;
    std::vector<EventData> sorted = data.eventDatas;
    // SortEventDatas compares three ways, and a negative result puts the first event ahead. A
    // waiting reward leads, then comes the share completed: 5 of 10 km is 0.5, ahead of 8 / 18 =
    // 0.44. An achieved event goes last.
    std::ranges::sort(sorted, [](auto& a, auto& b) { return GameData::SortEventDatas(a, b) < 0; });
    EXPECT_EQ(sorted[0].name, "B class amateur clear");
    EXPECT_EQ(sorted[1].localizeTitle(), "Ride 10km in all");
    EXPECT_EQ(sorted[2].localizeTitle(), "Class B: win 18 stars");
    EXPECT_EQ(sorted.back().name, "First ad viewing");
}

TEST_F(GameDataTest, TheDeviceIdentifierIsWrittenAtOnceUnderABareKey) {
    PlayerPrefsTool::Save([&] {
        const std::string identifier = GameData::deviceUniqueID();
        // Read inside the callback, before the surrounding Save has returned, so the identifier
        // must have been written by its own call. Its key carries no category prefix.
        EXPECT_EQ(FileText(), Encode("s|deviceUniqueID|" + identifier + ";"));
        return false;
    });
}

TEST_F(GameDataTest, APauseAndTheQuitSaveButAResumeDoesNot) {
    // Both objects have to be loaded first, since neither saves before that.
    GameSetting::instance().Load();
    data.Load();
    Engine::SetPaused(Engine::PauseReason::Background, true);
    EXPECT_TRUE(TakeFile());
    Engine::SetPaused(Engine::PauseReason::Background, false);
    EXPECT_FALSE(TakeFile());

    GameSetting::instance().country = "Iceland";
    data.AddPurchaseSuit(5);
    // Neither change above has been saved, so what the reopened file holds comes from the
    // shutdown.
    Engine::Shutdown();
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetString("[GameSetting] country"), "Iceland");
    EXPECT_EQ(PlayerPrefs::GetInt("[GameData] purchaseSuits.1.ID"), 5);
}

TEST_F(GameDataTest, ARestartSavesOnlyWhenAskedAndAFactoryResetEmptiesTheFile) {
    std::vector<std::pair<bool, bool>> told;
    // The event lasts the whole process, so the listener goes with an object of the case.
    GameObject& listener = GameObject::Create("Listener");
    // The restart switches scenes, which would destroy the listener before the later restarts are
    // told.
    DontDestroyOnLoad(listener);
    GameData::restarting().Add(listener, [&](auto& how) { told.emplace_back(how.initializeSkip, how.factoryReset); });
    data.Load();
    // The arguments are, in order, whether to skip the initialization, whether it is a factory
    // reset and whether to save first. The first two reach the listeners.
    data.Restart(true, false, false);
    RunFrames(1);
    EXPECT_EQ(Scenes::activeName(), "Initialize2");
    EXPECT_FALSE(TakeFile());
    data.Save();
    EXPECT_FALSE(TakeFile()) << "the old state must not cover a table that came from the cloud";

    // Saving stayed off after the restart. Without this load, the restart that asks for a save
    // would leave no file.
    data.Load();
    data.Restart(false, false, true);
    EXPECT_TRUE(PlayerPrefs::HasKey("[GameData] campaignDatas"));
    EXPECT_TRUE(TakeFile());

    data.setSelectPurchaseMotorbikeIndex(data.AddPurchaseMotorbike(7, 3, 3));
    // Empties the file and also puts the state in memory back to the defaults, so the motorbike
    // just bought is gone without another load.
    data.ResetFactory();
    EXPECT_EQ(FileText(), "");
    EXPECT_EQ(data.selectPurchaseMotorbike()->ID, data.DEFAULT_MOTORBIKE_ID);
    EXPECT_EQ(told, (std::vector<std::pair<bool, bool>>{{true, false}, {false, false}, {false, true}}));
}

}  // namespace
}  // namespace vantrel
