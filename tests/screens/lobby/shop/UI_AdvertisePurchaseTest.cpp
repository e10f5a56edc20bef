/*
 * Checks the screens that sell coins, parts, helmets and upgrade pieces for oil, coins or a
 * watched advert. Open shows a screen and Row reaches the buttons of one of its rows, so a case
 * can press several times within one frame. Adverts stay silent until a case ends them, which
 * leaves both the result and its moment to the test. The expected amounts start from the new
 * player that ShopTest loads.
 */
#include <gmock/gmock.h>

#include "ShopTest.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "foundation/tools/Linkers.h"
#include "foundation/ui/UI_Popup.h"
#include "screens/lobby/shop/UI_PurchaseCoin.h"
#include "screens/lobby/shop/UI_PurchaseEngineOil.h"
#include "screens/lobby/shop/UI_PurchaseHelmet.h"
#include "screens/lobby/shop/UI_PurchaseTire.h"
#include "screens/lobby/shop/UI_PurchaseUpgradePiece.h"
#include "screens/lobby/shop/UI_Shop_UILinker.h"

namespace vantrel {
namespace {

class PurchaseTest : public ShopTest {
protected:
    template <class Screen>
    static Screen& Open() {
        Screen& screen = *UI::Show<Screen>();
        RunSeconds(0.3f);
        return screen;
    }

    // The index counts the row buffers of the scroll view. The cast to a reference throws if a row
    // is of another type, so a wrong row fails the case at once.
    static UI_Shop_UILinker& Row(const UI_AdvertisePurchase& screen, int index) {
        return dynamic_cast<UI_Shop_UILinker&>(*screen.UI_scrollViewHelper->itemBuffers()[index].uiLinker);
    }
};

TEST_F(PurchaseTest, TheAdvertScreenReportsOnceAndExplainsOnlyAMissedReward) {
    using enum AdvertResult;
    struct Case {
        bool skippable;
        std::optional<AdvertResult> answer;
        AdvertResult reported;
        std::string notice;
    };
    // A notice is due when a promised reward is missed, so the skippable advert fails without one.
    // The case without an answer has to be ended by the screen itself, which reports Fail within
    // the 5.7 seconds that are run.
    for (const Case& test : std::vector<Case>{{false, NotSupport, NotSupport, "does not support"},
                                              {false, std::nullopt, Fail, "has failed"},
                                              {false, Complete, Complete, ""},
                                              {true, Fail, Fail, ""}}) {
        std::vector<AdvertResult> results;
        UI_Advertise::Show({}, "", test.skippable, [&](AdvertResult result) { results.push_back(result); });
        RunSeconds(4.5f);
        if (test.answer) AdvertHelper::instance()->Result(*test.answer);
        RunSeconds(1.2f);
        EXPECT_EQ(FocusName(), test.notice.empty() ? "" : "UI_Popup");
        EXPECT_TRUE(test.notice.empty() || Shows(test.notice));

        EndAdvert(Complete);  // Too late.
        // The long wait gives a second report time to turn up and lets the notice go, as the next
        // case may expect nothing to have the focus.
        RunSeconds(6);
        EXPECT_THAT(results, testing::ElementsAre(test.reported));
    }
}

TEST_F(PurchaseTest, ASecondPressInTheSameFrameChargesNothing) {
    data.oil.setValue(1000);
    auto& coins = Open<UI_PurchaseCoin>();
    // Two rows are pressed in one frame, yet the stack holds just the screen and one question.
    for (const int row : {0, 1}) Row(coins, row).oilButton->OnClick();
    ASSERT_EQ(UI::stack.size(), 2u);
    Button& yes = *UI::focus->GetComponent<UI_Popup>()->UI_buttons[1]->GetComponent<Button>();
    yes.OnClick();
    yes.OnClick();
    // Two answers to one question charge once: 25 oil for 1000 coins. The box below then takes 600
    // of the 2000 coins, also once.
    EXPECT_EQ(data.oil.value(), 975);
    EXPECT_EQ(data.coin.value(), 2000);

    auto& boxes = *UI_PurchaseUpgradePiece::Show(false);
    RunFrames(1);
    Row(boxes, 1).coinButton->OnClick();
    Row(boxes, 1).coinButton->OnClick();
    EXPECT_EQ(data.coin.value(), 1400);
}

TEST_F(PurchaseTest, ALimiterWithoutADailyLimitShowsNoCount) {
    data.helmetAdvertise.dayMaxTry = TimeItemData::NO_LIMIT;
    // The limiter is initialised again after the change so that it takes up the missing limit.
    data.helmetAdvertise.Initialize();
    Open<UI_PurchaseHelmet>();
    TapButton("ADVERTISE");
    EndAdvert(AdvertResult::Complete);
    EXPECT_EQ(data.helmet.value(), 24);
    // Without a daily limit there is nothing to count down, and -1 says so even after an advert
    // has been used.
    EXPECT_EQ(data.helmetAdvertise.dayTry(), -1);
}

TEST_F(PurchaseTest, EffectsHaveOneSignEachAndZeroesAreLeftOut) {
    PerformanceData part;
    part.speed = -2.5f;
    part.curve = 18;
    part.brake = -1;
    part.mileage = 120'000;
    // The unit is fixed because the text follows the player's setting; in miles the -2.5 would be
    // converted.
    GameSetting::instance().speedUnit = SpeedUnit::KPH;
    // Curve is shown at a tenth of its stored value, so 18 becomes +1.8, and mileage is stored in
    // metres. Torque was left at zero and gets no line.
    EXPECT_EQ(UI_PurchasePart::EffectsText(part), "Speed -2.5\nCurve +1.8\nBrake -1\nMileage 120km");
}

TEST_F(PurchaseTest, AFreePartWarnsUnlessItBeatsWhatIsLeftOfTheFittedOne) {
    PurchaseMotorbike& motorbike = *data.selectPurchaseMotorbike();
    motorbike.engineOilID = 1;  // Twice as good as the free one.
    motorbike.engineOilData = data.GetEngineOilData(1);
    auto& screen = Open<UI_PurchaseEngineOil>();

    // Half of an oil that is twice as good is worth exactly as much as the free one. A tie is no
    // gain, so the warning appears.
    motorbike.mileageAfterEngineOilChange = motorbike.engineOilData->mileage / 2;
    Row(screen, 0).advertiseButton->OnClick();
    EXPECT_EQ(FocusName(), "UI_Popup");
    PressBack();

    // A little more wear tips the balance: the free oil is now better than the rest of the fitted
    // one, and the advert opens without a question.
    motorbike.mileageAfterEngineOilChange += 1000;
    Row(screen, 0).advertiseButton->OnClick();
    EXPECT_EQ(FocusName(), "UI_Advertise");
}

TEST_F(PurchaseTest, ATireWithTwoPricesCostsCoins) {
    // The tables are kept for the whole process: the shipped price goes back when the case ends.
    const auto shipped = std::exchange(data.tireDatas[1].oil, 5);
    auto& screen = Open<UI_PurchaseTire>();
    // With both prices set the coin price wins, and the oil button must be hidden. The purchase
    // then takes 400 of 1000 coins and leaves the 20 oil alone.
    EXPECT_FALSE(Row(screen, 1).oilButton->gameObject().activeSelf());
    TapButton("400");
    RunSeconds(0.3f);
    TapButton("Yes");
    EXPECT_EQ(data.coin.value(), 600);
    EXPECT_EQ(data.oil.value(), 20);
    data.tireDatas[1].oil = shipped;
}

TEST_F(PurchaseTest, ATireWithoutAPriceLeavesTheRowsButtonsAsTheyWere) {
    auto& screen = Open<UI_PurchaseTire>();
    const UI_Shop_UILinker& row = Row(screen, 1);
    const auto shipped = std::exchange(data.tireDatas[1].coin, 0);
    // The row was filled while the price was still 400. Filling it again without a price touches
    // neither the buttons nor the text, so the old 400 remains.
    screen.UI_scrollViewHelper->Refresh();
    EXPECT_TRUE(row.coinButton->gameObject().activeSelf());
    EXPECT_EQ(row.coin->text(), "400");
    EXPECT_FALSE(row.oilButton->gameObject().activeSelf());
    EXPECT_FALSE(row.advertiseButton->gameObject().activeSelf());
    data.tireDatas[1].coin = shipped;
}

// A tire's advert row, like an engine oil's, waits for its limiter: were it left ready, the next advert would not
// wait for the recharge.
TEST_F(PurchaseTest, AnAdvertRowWaitsForItsLimiterOnBothRepairScreens) {
    const auto waits = [&]<class Screen>(TimeItemData& limiter) {
        // The limiter is emptied before the screen opens, so the row is filled in its waiting
        // state: the button stays visible but disabled, and the remaining time replaces the advert
        // label.
        limiter.setValue(0);
        limiter.UpdateAll();
        auto& screen = Open<Screen>();
        const UI_Shop_UILinker& row = Row(screen, 0);
        EXPECT_TRUE(row.advertiseButton->gameObject().activeSelf());
        EXPECT_FALSE(row.advertiseButton->isEnabled());
        EXPECT_TRUE(row.advertiseTime->gameObject().activeSelf());
        EXPECT_FALSE(row.advertise->gameObject().activeSelf());
        screen.Close();
        RunSeconds(1.2f);
    };
    // Screen appears in no parameter and cannot be deduced, so the call operator is named to pass
    // it.
    waits.operator()<UI_PurchaseEngineOil>(data.engineOilAdvertise);
    waits.operator()<UI_PurchaseTire>(data.tireAdvertise);
}

}  // namespace
}  // namespace vantrel
