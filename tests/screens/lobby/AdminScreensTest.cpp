/*
 * Works the admin screens for motorbikes and sounds through their widgets and then looks at the
 * effect outside them: the top speed in a race, the entries of GameSetting and the loudness of the
 * captured output. The motorbike cases load GameSetting before they show the screen, because the
 * screen edits the adminMotorbikes list kept there. Offsets are stored per model name and come on
 * top of the figures from GameData, so the expected slider values are built from both.
 */
#include <ranges>

#include "app/TrialRace.h"
#include "data/GameData.h"
#include "engine/host/Host.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "foundation/storage/PlayerPrefs.h"
#include "foundation/tools/SingleTool.h"
#include "race/flow/InGameManager.h"
#include "race/motorbike/MotorbikeController.h"
#include "screens/lobby/admin/UI_AdminAudio.h"
#include "screens/lobby/admin/UI_AdminMotorbike.h"
#include "screens/lobby/shop/UI_Shop.h"
#include "support/Loopback.h"
#include "support/WidgetTest.h"

namespace vantrel {
namespace {

class AdminScreensTest : public WidgetTest {
protected:
    static void TapMiddleOf(const Slider& slider) { Tap(Vector2(slider.transform().position())); }
};

TEST_F(AdminScreensTest, ATunedTopSpeedIsSavedAndRiddenInTheNextRace) {
    GameSetting::instance().Load();
    const auto& screen = *UI::Show<UI_AdminMotorbike>();
    RunSeconds(0.5f);
    // The torque is changed first so that "Reset all" has something to undo; the check for a
    // torque of 0 further down depends on it.
    TapMiddleOf(*screen.UI_torque);
    TapButton("Reset all");
    TapMiddleOf(*screen.UI_speed);
    // Choosing another model after the change shows that the speed offset stays with the first
    // model and does not move along with the selection.
    TapButton("Tavrin Wasp");
    PressBack();

    // The values in memory are dropped and read back, so the race below sees what the screen had
    // saved and not what was still held in GameSetting.
    Brenth::PlayerPrefs::DeleteAll();
    Brenth::PlayerPrefs::Load();
    GameSetting::instance().Load();
    const TrialRace race({.racers = 1});
    const MotorbikeController& motorbike = *race.player().motorbike;
    // The slider covers 0 to MAX_SPEED as 0 to 1, so a tap on its middle asks for a total of half
    // of MAX_SPEED, whatever the model's own speed is.
    EXPECT_NEAR(motorbike.speed.totalTop(), UI_Shop::MAX_SPEED / 2, 1);
    EXPECT_EQ(GameSetting::instance().FindAdminMotorbike("Ombra Brio")->torque, 0);
    EXPECT_EQ(GameSetting::instance().FindAdminMotorbike("Tavrin Wasp")->speed, 0);
}

TEST_F(AdminScreensTest, EachSettingsEntryHasARowAndTheDefaultsAreItsMotorbikes) {
    GameSetting& setting = GameSetting::instance();
    setting.Load();
    // This entry is in the list before the screen opens and matches no model of the catalogue. The
    // screen adds the catalogue's entries behind it, which is why the loop drops one entry and the
    // first real model has index 1.
    setting.adminMotorbikes = {{.companyModelName = "Retired Model", .speed = 30}};
    const auto& screen = *UI::Show<UI_AdminMotorbike>();
    RunSeconds(0.5f);

    const std::vector<MotorbikeData>& records = GameData::instance().motorbikeDatas;
    for (const GameSetting::AdminMotorbike& entry : setting.adminMotorbikes | std::views::drop(1)) {
        ASSERT_TRUE(entry.motorbike) << entry.companyModelName;
        EXPECT_EQ(entry.motorbike->data->companyModelName(), entry.companyModelName);
        EXPECT_FALSE(entry.motorbike->gameObject().activeInHierarchy());
    }
    const GameSetting::AdminMotorbike& first = setting.adminMotorbikes[1];
    TapButton(first.companyModelName);
    EXPECT_FLOAT_EQ(screen.UI_defaultSpeed->value(), first.motorbike->speed.totalTop() / UI_Shop::MAX_SPEED);
    EXPECT_FLOAT_EQ(screen.UI_defaultCurve->value(),
                    first.motorbike->totalCurveResistance() / UI_Shop::SHOW_CURVE_DIV / UI_Shop::MAX_CURVE);
    EXPECT_EQ(first.motorbike->speed.top, records.front().speed);
    EXPECT_FLOAT_EQ(screen.UI_baseSpeed, first.motorbike->speed.totalTop());

    // Back on the model's own value, the offset is none, and the label shows the value itself.
    screen.UI_speed->setValue(0.5f);
    // The slider is moved away first, so that coming back to the default is a real change and the
    // offset has to return to exactly 0.
    screen.UI_speed->setValue(screen.UI_defaultSpeed->value());
    EXPECT_EQ(first.speed, 0);
    EXPECT_EQ(screen.UI_speedLabel->text(), SingleTool::ToStringN_(screen.UI_baseSpeed));

    // A model that the catalogue no longer has keeps its offsets, on defaults of nothing.
    TapButton("Retired Model");
    EXPECT_EQ(screen.UI_defaultSpeed->value(), 0);
    EXPECT_FLOAT_EQ(screen.UI_speed->value(), 30 / UI_Shop::MAX_SPEED);
    // Choosing the entry also sets the sliders, and that must not overwrite the stored offset.
    EXPECT_FLOAT_EQ(setting.adminMotorbikes.front().speed, 30);

    // A Ref turns false once its object is destroyed, so this one can be asked after the screen
    // has closed.
    const Ref<MotorbikeController> motorbike = first.motorbike;
    PressBack();
    RunSeconds(1.5f);
    EXPECT_FALSE(motorbike) << "the motorbikes go with the screen";
}

TEST_F(AdminScreensTest, AChangedVolumeIsHeard) {
    const auto output = SharedLoopback();
    Host::Install<SoundOutput>(output);
    const auto loudest = [&] {
        // The second of waiting lets earlier sounds fade out, so the peak taken from the next 0.3
        // seconds belongs to this beep.
        RunSeconds(1);
        AudioController::instance()->Play("Start Beep1", nullptr);
        return std::ranges::max(output->Capture(0.3f));
    };
    const auto& screen = *UI::Show<UI_AdminAudio>();
    const float before = loudest();

    TapButton("Start Beep1");
    // Volume acts on the amplitude in a straight line: a quarter of the slider value gives a
    // quarter of the peak. Comparing two peaks makes the result independent of how loud the clip
    // itself is.
    screen.UI_controllerVolume->setValue(screen.UI_controllerVolume->value() / 4);
    EXPECT_NEAR(loudest() / before, 0.25f, 0.02f);
}

}  // namespace
}  // namespace vantrel
