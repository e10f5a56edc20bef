/*
 * Opens the stock screens, lets simulated time pass, feeds them taps and back presses, and checks
 * their sizes, state and reports. The fixture gathers the outcome in two fields: a count of the
 * taps that reach a button beneath the screen, and the button names handed to the callback. Timers
 * and fades are checked by running just short of their end or just past it. Coordinates have their
 * origin in the middle of a 1280 by 720 screen.
 */
#include <gmock/gmock.h>

#include "engine/assets/Node.h"
#include "engine/assets/Resources.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/WidgetInspector.h"
#include "foundation/text/xLocalizeManager.h"
#include "foundation/tools/CTime.h"
#include "foundation/ui/UI_Curtain.h"
#include "foundation/ui/UI_Focus.h"
#include "foundation/ui/UI_Message.h"
#include "foundation/ui/UI_Popup.h"
#include "foundation/ui/UI_ProductPopup.h"
#include "foundation/ui/UI_Toast.h"
#include "foundation/ui/UI_Wait.h"
#include "support/WidgetTest.h"

namespace vantrel {
namespace {

using testing::ElementsAre;
using Side = UI_Message::PointPosition;

class StockScreensTest : public WidgetTest {
protected:
    /// A button over the whole screen, under everything opened later.
    void CountTapsThatGetThrough() {
        Button& button = *SpawnWidgets("Button: {size: [1280, 720]}").GetComponent<Button>();
        button.onClick.Bind(button, [this] { ++tapsThrough; });
    }

    auto Recorder() {
        return [this](UI&, const std::string& button) { reports.push_back(button); };
    }

    int tapsThrough = 0;
    std::vector<std::string> reports;
};

TEST_F(StockScreensTest, TheirTemplatesAndTheKitsNameOnlySpritesThatExist) {
    std::vector<std::string> paths = Resources::List("Kit");
    for (const char* screen : {"Curtain", "Popup", "ProductPopup", "Toast", "Wait", "Message", "Focus"}) {
        paths.push_back(std::string("Prefab/UI/UI_") + screen);
    }
    for (const std::string& path : paths) {
        if (path == "Kit/TextStyles" || Resources::LoadNode(path).Find("partial")) continue;
        EXPECT_THAT(WidgetInspector::MissingSprites(*Resources::LoadTemplate(path)), testing::IsEmpty());
    }
}

TEST_F(StockScreensTest, ACurtainReportsEveryStepOfItsFades) {
    std::vector<std::pair<float, bool>> steps;
    const auto record = [&](UI_Curtain&, float progress, bool completed) { steps.emplace_back(progress, completed); };
    RunFrames(1, 0.017f);
    UI_Curtain* curtain = UI_Curtain::Show_0();
    curtain->Fade_01(0.5f, 0.25f, record);
    // Two reports come from within the call, before another frame runs, and 29 frames make it 31.
    // With report k at k times 0.017 s, report 29 stands at 0.493 s of 0.5, still below 1, and
    // report 30 at 0.51 s is capped at 1.
    EXPECT_EQ(steps.size(), 2u);
    RunFrames(29, 0.017f);
    ASSERT_EQ(steps.size(), 31u);
    EXPECT_LT(steps[29].first, 1);
    EXPECT_EQ(steps.back(), std::pair(1.0f, false));
    // Reaching 1 does not complete the fade: the flag turns true after the further 0.25 s, which
    // these 0.3 s cover.
    RunSeconds(0.3f);
    EXPECT_EQ(steps.back(), std::pair(1.0f, true));

    steps.clear();
    // The fade in takes 0.1 s and the hold 1 s, and neither reports, so the list is empty after 1
    // s. Another 0.3 s ends about 0.2 s into the 0.5 s fade out, where the opacity is near 1 - 0.2
    // / 0.5 = 0.6.
    curtain->Fade_010(0.1f, 1, nullptr, 0.5f, 0, record);
    RunSeconds(1);
    EXPECT_TRUE(steps.empty());
    RunSeconds(0.3f);
    CTime::instance().timeScale = 0;
    curtain->setColor({1, 0, 0, 0});
    RunSeconds(1);
    EXPECT_NEAR(curtain->value(), 0.55f, 0.1f);
    const float progress = steps.back().first;
    EXPECT_NEAR(progress, 1 - curtain->value(), 1e-5f);
    // Overwriting the opacity must not move the fade: the next report goes on from the old
    // progress by 0.017 / 0.5 = 0.034.
    curtain->setValue(0.9f);
    CTime::instance().timeScale = 1;
    RunFrames(1, 0.017f);
    EXPECT_FLOAT_EQ(steps.back().first, progress + 0.017f / 0.5f)
        << "the progress is the fade's own, not the opacity's";
    RunSeconds(1);
    EXPECT_EQ(steps.back(), std::pair(1.0f, true));
    EXPECT_EQ(curtain->color(), Color(1, 0, 0, 0));
}

TEST_F(StockScreensTest, AFadeOnAnotherComponentSurvivesTheCurtainsEnd) {
    CountTapsThatGetThrough();
    UI_Curtain* curtain = UI_Curtain::Show_0();
    Tap({0, 0});
    // The routine is started on CTime instead of the curtain. It would last 5 s, yet it must have
    // stopped 1.2 s after Close.
    const RoutineHandle fade = CTime::instance().StartRoutine(curtain->Fade_01_Process(5, 0, nullptr));
    Tap({0, 0});
    EXPECT_EQ(tapsThrough, 1);
    curtain->Close();
    RunSeconds(1.2f);
    EXPECT_FALSE(fade.isRunning());
}

TEST_F(StockScreensTest, APopupReportsItsButtonsAndShieldsEvenWithoutAShadow) {
    CountTapsThatGetThrough();
    // With a callback given, the popup reports a press and stays open, so one popup can answer all
    // four. The last argument turns the shadow off: its size is 0, and the corner taps must still
    // be stopped.
    UI_Popup* popup = UI_Popup::ShowNoYES("", "Quit?", Recorder(), false);
    RunSeconds(0.5f);
    TapButton("No");
    TapButton("Yes");
    TapButton("");
    PressBack();
    Tap({-630, 350});
    Tap({630, -350});
    EXPECT_THAT(reports, ElementsAre("1", "2", "Close", "Close"));
    EXPECT_EQ(tapsThrough, 0);
    EXPECT_FALSE(popup->isClose || popup->UI_titleLine->gameObject().activeSelf());
    EXPECT_EQ(popup->UI_shadow->size(), Vector2(0));
}

TEST_F(StockScreensTest, AnOKPopupClosesOnceByButtonOrByTime) {
    int closings = 0;
    const auto show = [&] {
        UI_Popup::ShowOK(
            "VANTREL", "Saved.", [&] { ++closings; }, true, 1);
    };
    show();
    RunSeconds(0.5f);
    TapButton("OK");
    // Two seconds reach past the popup's 1 s limit, so a timer that outlived the button press
    // would be counted as a second closing.
    RunSeconds(2);
    EXPECT_EQ(closings, 1);
    show();
    RunSeconds(1.1f);
    EXPECT_EQ(closings, 2);
    EXPECT_FALSE(UI::focus);
}

TEST_F(StockScreensTest, APopupHoldsLongTextsInEveryLanguage) {
    for (const std::string& warning : xLocalizeManager::instance().GetStrings("Pre Initialize Warning1")) {
        std::string text;
        for (int copy = 0; copy < 5; ++copy) text += warning;
        UI_Popup* popup = UI_Popup::ShowOK("VANTREL", text, true, 0);
        RunSeconds(0.3f);
        EXPECT_LE(popup->UI_contents->width(), 1100);
        EXPECT_LE(popup->UI_contents->height(), 310);
        for (const auto& label : WidgetInspector::VisibleLabels()) EXPECT_FALSE(label.leavesFrame) << label.text;
        // The frame hangs from its top edge, so its bottom is its y minus its height. The buttons
        // must follow that edge as the text grows.
        const float frameBottom = popup->UI_frame->transform().localPosition().y - popup->UI_frame->size().y;
        EXPECT_NEAR(popup->UI_buttonFrame->transform().localPosition().y, frameBottom, 1);
        popup->Close();
    }
}

TEST_F(StockScreensTest, AProductPopupSignsItsAmount) {
    for (const auto& [amount, text] : {std::pair(1500, "+1,500"), {0, "+0"}, {-1234567, "-1,234,567"}}) {
        UI_ProductPopup* popup = UI_ProductPopup::Show("(Coin) 5000", amount);
        RunSeconds(0.3f);
        EXPECT_EQ(popup->UI_contents->text(), text);
        EXPECT_EQ(popup->UI_image->size(), Vector2(100, 100));
        TapButton("OK");
        EXPECT_TRUE(popup->isClose);
    }
}

TEST_F(StockScreensTest, ToastAndWaitIgnoreTheBackButtonAndCloseByTime) {
    const Ref<UI_Toast> toast = UI_Toast::Show(nullptr, "Saved.");
    PressBack();
    EXPECT_LT(toast->UI_frame->width(), 200);
    const Ref<UI_Wait> wait = UI_Wait::Show(nullptr, 1);
    PressBack();
    EXPECT_EQ(UI::focus, wait);
    RunSeconds(2.5f);
    EXPECT_EQ(UI::focus, toast);
    RunSeconds(0.6f);
    EXPECT_FALSE(UI::focus);
}

TEST_F(StockScreensTest, ABubbleFitsItsContentsAndPointsAtItsOrigin) {
    const std::string text = "Change the engine oil before the next race.";
    UI_Message* plain = UI_Message::Show(nullptr, "No such icon", 35, text, Side::Bottom, 0.5f, nullptr);
    UI_Message* narrow = UI_Message::Show(nullptr, "Image - Tools (128)", 35, text, Side::Left, 0, Recorder(), 150);
    RunSeconds(0.5f);

    // An icon that does not exist takes no room: the frame is the text plus a margin on both
    // sides. The narrow bubble has its icon, so its width is icon 35, gap 20, text 150 and the
    // margins.
    const Vector2 frame =
        plain->UI_contents->size() + 2.0f * Vector2(plain->FRAME_WIDHT_SPACE, plain->FRAME_HEIGHT_SPACE);
    EXPECT_EQ(plain->UI_frame->size(), frame);
    // The pointer stays on the origin and the bubble moves instead: with the pointer at the
    // bottom, it goes up by half its height and 11 more.
    EXPECT_TRUE(IsNear(plain->UI_action->localPosition(), {0, frame.y / 2 + 11, 0}));
    plain->ContentsRefresh(Side::Right, 1);
    EXPECT_TRUE(IsNear(plain->UI_point->localPosition(), {frame.x / 2 + 11, -frame.y / 2, 0}));
    EXPECT_TRUE(IsNear(plain->UI_point->position(), Vector3(0)));
    EXPECT_EQ(plain->UI_point->localScale().y, 1);

    EXPECT_EQ(narrow->UI_frame->width(), 35 + 20 + 150 + 2 * narrow->FRAME_WIDHT_SPACE);
    EXPECT_GT(narrow->UI_contents->layout().lineCount(), 2);
    // Back on a bubble with a callback reports Close and leaves it open; without a callback the
    // bubble closes.
    narrow->OnBack();
    plain->OnBack();
    EXPECT_THAT(reports, ElementsAre("Close"));
    EXPECT_TRUE(plain->isClose && !narrow->isClose);
}

TEST_F(StockScreensTest, TheSpotlightLetsTouchesThroughOnlyItsHole) {
    CountTapsThatGetThrough();
    UI_Focus* spotlight = UI::Show<UI_Focus>();
    const auto tapAround = [] {
        for (const Vector2& point : {Vector2(-455, 200), {-345, 200}, {-400, 235}, {-400, 165}, {630, -350}})
            Tap(point);
    };
    // The rectangle is a centre and a size, so the hole spans x from -450 to -350 and y from 170
    // to 230. Four of the taps around it miss by 5 units, and the two that must get through fall 5
    // units inside.
    spotlight->Focus({-400, 200, 100, 60}, true);
    tapAround();
    EXPECT_EQ(tapsThrough, 0);
    Tap({-445, 225});
    Tap({-355, 175});
    EXPECT_EQ(tapsThrough, 2);

    // With false even a tap in the hole's centre is stopped, so the count stays at 2.
    spotlight->Focus({-400, 200, 100, 60}, false);
    tapAround();
    Tap({-400, 200});
    EXPECT_EQ(tapsThrough, 2);
}

}  // namespace
}  // namespace vantrel
