/*
 * Checks the lobby against the player's data: upgrades, event rewards, worn parts, the order of
 * the greetings, skippable adverts and the camera rig. A case usually changes the data, enters the
 * lobby and then reads labels, focus or counters. The widgets catch up with the data in a later
 * frame, so the cases run frames before they look, or press twice within one frame to hit that
 * gap. Tables, settings and static counters are shared across the process, which is why several
 * cases put a value back.
 */
#include <utility>

#include "data/GameData.h"
#include "data/GameSetting.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "foundation/ui/UI_Popup.h"
#include "foundation/ui/UI_ProductPopup.h"
#include "screens/lobby/LobbyMonitor.h"
#include "screens/lobby/UI_Lobby.h"
#include "screens/lobby/UI_Lobby_TotalInformation.h"
#include "screens/lobby/events/UI_Event.h"
#include "screens/lobby/events/UI_Event_UILinker.h"
#include "screens/lobby/garage/UI_MotorbikeStatus.h"
#include "screens/lobby/shop/ShopTest.h"
#include "screens/lobby/shop/UI_Shop_MotorbikeUILinker.h"
#include "screens/lobby/showroom/LobbyCameraEffect.h"

namespace vantrel {
namespace {

class LobbyTest : public ShopTest {
protected:
    // The base constructor has loaded the settings and the player by now, so the greetings are
    // switched off on the loaded values. The motorbike member below relies on the same order,
    // since it dereferences the player's selection.
    LobbyTest() { SkipTheLobbysGreetings(); }

    // Half a second lets the scene load and its screens start before the panel is looked up. Each
    // call loads the scene anew, so a panel from an earlier call should not be used afterwards.
    static UI_Lobby_TotalInformation& EnterLobby() {
        Scenes::Load("Lobby");
        RunSeconds(0.5f);
        return *UI::root().gameObject().GetComponentInChildren<UI_Lobby_TotalInformation>();
    }

    PurchaseMotorbike& motorbike = *data.selectPurchaseMotorbike();
};

TEST_F(LobbyTest, ASecondPressBeforeTheRefreshBuysAndClaimsNothing) {
    data.upgradeSpeedPiece.setValue(100);
    auto& panel = EnterLobby();
    for (int press = 0; press < 2; ++press) panel.UI_OnUpgradeSpeedClick();
    EXPECT_EQ(motorbike.upgradeSpeedLevel, 1);

    data.AddUpgradeSpeedLevel(100);
    RunFrames(1);
    const int coins = data.coin.value();
    panel.UI_OnUpgradeSpeedClick();
    EXPECT_EQ(data.coin.value(), coins);

    UI_Event& events = *UI_Event::Show(true);
    RunFrames(1);
    auto& row = dynamic_cast<UI_Event_UILinker&>(*events.UI_scrollViewHelper->itemBuffers().front().uiLinker);
    // The reward is read before the presses, so the expected sum does not depend on what a claim
    // does to the row.
    const int reward = row.data->rewardCoin;
    for (int press = 0; press < 2; ++press) events.UI_OnGetRewardClick(*row.getRewardButton);
    EXPECT_EQ(data.coin.value(), coins + reward);
    EXPECT_EQ(data.rewardEventCount, 0);
}

TEST_F(LobbyTest, AHalfWornPenaltyHasOneSignAndThePlayersUnit) {
    // The penalty goes into a copy, which leaves the shared table alone. The motorbike points at
    // this copy, so it has to live as long as the panel keeps refreshing.
    PerformanceData engineOil = *motorbike.engineOilData;
    engineOil.speed = -20;
    motorbike.engineOilData = &engineOil;
    motorbike.mileageAfterEngineOilChange = engineOil.mileage / 2;
    const auto& speed = EnterLobby().UI_upgrades[MotorbikeRating::SPEED];
    // Wear scales the effect: at half of the mileage a penalty of -20 counts as -10. The bracket
    // carries a single minus sign.
    EXPECT_EQ(speed.valueGroups[0].value1->text(), "(-10) 130");

    // The setting is kept for the whole process: the unit goes back when the case ends.
    const SpeedUnit unit = std::exchange(GameSetting::instance().speedUnit, SpeedUnit::MPH);
    const UI_MotorbikeStatus& card = *UI_MotorbikeStatus::Show(motorbike);
    RunSeconds(0.3f);
    // The same figures in miles: 10 becomes 6.2 and 130 becomes 80.8. The open panel has to follow
    // the changed unit without being loaded again.
    EXPECT_EQ(speed.valueGroups[0].value1->text(), "(-6.2) 80.8");
    EXPECT_EQ(card.uiLinker->speedValue->text(), "(-6.2) 80.8");
    EXPECT_EQ(card.uiLinker->brakeValue->text(), "(+0.4) 36.4");
    GameSetting::instance().speedUnit = unit;
}

TEST_F(LobbyTest, TheModelsNameLeavesOutAYearOfNone) {
    // The tables are kept for the whole process: the record's year goes back when the case ends.
    MotorbikeData& record = data.motorbikeDatas[data.GetMotorbikeDataIndex(motorbike.ID)];
    const std::string name = record.modelName + " " + record.colorName;
    // A year of 0 stands for none and must leave no "0 " before the name, while 2016 is put in
    // front with a space.
    for (const auto& [year, shown] : std::vector<std::pair<int, std::string>>{{0, name}, {2016, "2016 " + name}}) {
        const int shipped = std::exchange(record.year, year);
        EnterLobby();
        EXPECT_EQ(UI::root().gameObject().GetComponentInChildren<UI_Lobby>()->UI_model->text(), shown);
        record.year = shipped;
    }
}

TEST_F(LobbyTest, TheRepairBubblesStayUntilBothPartsAreSound) {
    const GameObject& page = *EnterLobby().UI_tab.contents[0];
    LobbyMonitor& monitor = *LobbyMonitor::instance();
    motorbike.mileageAfterEngineOilChange = motorbike.mileageAfterTireChange = 100'000;
    RunFrames(2);
    // The value combines both parts: it is 3 with oil and tire worn and 2 once the oil is fresh,
    // so the oil accounts for 1 and the tire for 2.
    EXPECT_EQ(monitor.repair, 3);
    const Ref<UI_Message> bubble = page.GetComponentInChildren<UI_Message>();
    const float height = bubble->transform().localPosition().y;

    motorbike.mileageAfterEngineOilChange = 0;
    RunFrames(2);
    EXPECT_EQ(monitor.repair, 2);
    // With one part still worn the bubble stays open and moves down by 87.5.
    EXPECT_EQ(bubble->transform().localPosition().y, height - 87.5f);

    motorbike.mileageAfterTireChange = 0;
    RunFrames(2);
    EXPECT_TRUE(bubble->isClose);
    // The repair closed the bubble, not the player. Counting it as closed by the player would mix
    // up two different reasons.
    EXPECT_FALSE(monitor.isRepairMessageUserClose);
}

TEST_F(LobbyTest, RepairBubblesThatWentWithTheLobbyMakeRoomForTheNextOnes) {
    EnterLobby();
    motorbike.mileageAfterTireChange = 100'000;
    RunFrames(2);
    EXPECT_FALSE(LobbyMonitor::instance()->isRepairMessagesClose());

    Scenes::Load("Garage");
    RunFrames(2);
    // The bubbles vanish with their scene without being closed one by one. The monitor has to
    // count them as closed all the same, or they would stand in the way of the next ones.
    EXPECT_TRUE(LobbyMonitor::instance()->isRepairMessagesClose());
}

TEST_F(LobbyTest, RewardsWaitForTheCampaignsNoticeAndComeBeforeEvents) {
    // This brings back the bonus that the constructor switched off, so that two rewards and an
    // event are waiting at once.
    GameSetting::instance().download15MillionBonus500Oil = true;
    LobbyMonitor::instance()->classCampaignEnabled = "B";
    data.notifyRewardDatas.Set("oil", 7);
    data.SetRewardEvent("C class motorbike first upgrade");
    const int oil = data.oil.value();
    EnterLobby();
    TapButton("OK");
    // The notice is gone, but the campaign is still set, so the rewards are held back and the
    // lobby itself has the focus.
    EXPECT_EQ(FocusName(), "UI_Lobby");

    LobbyMonitor::instance()->classCampaignEnabled.clear();
    RunSeconds(0.3f);
    EXPECT_EQ(FocusName(), "UI_ProductPopup");
    // Both rewards are paid together: 500 for the download and the 7 set above make 507.
    EXPECT_EQ(data.oil.value(), oil + 507);
    PressBack();
    EXPECT_EQ(FocusName(), "UI_EventPopup");
}

TEST_F(LobbyTest, EveryFourthSkippableAdvertPlaysUnlessOneWasJustWatchedOrAllAreRemoved) {
    const auto passesUntilAnAdvert = [] {
        for (int calls = 0; calls < 10; ++calls) {
            // A call that shows no advert answers at once, while a shown one stays silent under
            // ShopTest, so an unset flag means an advert is playing. The flag is shared because
            // the callback may be kept after this function has returned.
            const auto passed = std::make_shared<bool>(false);
            UI_Lobby::PlaySkippableAdvertise([passed](AdvertResult) { *passed = true; });
            if (!*passed) return calls;
        }
        // Ten passes in a row count as no advert at all.
        return -1;
    };
    EXPECT_EQ(passesUntilAnAdvert(), 3);
    EXPECT_EQ(UI_Lobby::playAdvertiseOrder, 1);
    UI_Lobby::playSkippableAdvertiseCount = 2;
    UI_Lobby::playSkippableAdvertiseReset = true;
    // The reset flag outweighs the count of 2: four calls pass before the next advert, one more
    // than in the first run.
    EXPECT_EQ(passesUntilAnAdvert(), 4);
    data.removeAdvertise = true;
    EXPECT_EQ(passesUntilAnAdvert(), -1);
}

TEST_F(LobbyTest, TheRigFollowsAFingerWithinItsLimitsAndOrbitsOnlyWithoutOne) {
    auto& rig = *Spawn("AutoTouchRotationZoom: {basePosition: [0, 1, -5]}").GetComponent<AutoTouchRotationZoom>();
    rig.OnRotationTouch({0, 0}, TouchPhase::Began);
    rig.OnRotationTouch({725, 50}, TouchPhase::Moved);
    // Sideways movement turns the rig about y and wraps around: 725 is two full turns and 5
    // degrees. Upward movement tilts it about x and stops at a limit, so 50 becomes 8.
    EXPECT_TRUE(IsNear(rig.touchRotation, {8, 5, 0}));
    rig.OnRotationTouch({85, -8}, TouchPhase::Moved);
    rig.OnZoomTouch(3, TouchPhase::Moved);
    RunSeconds(1);
    // The second move adds 85 to 5 and takes 8 from 8, which gives a turn of 90 and no tilt. The
    // rig then stands on the negative x side, and the zoom has brought it from a distance of 5 to
    // 4. The second that passes under the finger adds no orbit.
    EXPECT_TRUE(IsNear(rig.transform().position(), {-4, 1, 0}));

    rig.OnRotationTouch({0, 0}, TouchPhase::Ended);
    RunSeconds(2);
    // Once the finger is lifted the orbit runs by itself, here 3 degrees back from 90 in two
    // seconds.
    EXPECT_NEAR(rig.transform().eulerAngles().y, 87, 0.05f);
}

}  // namespace
}  // namespace vantrel
