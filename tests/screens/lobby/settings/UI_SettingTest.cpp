/*
 * Checks on the settings screen that the arrows drawn over the control pictures get shorter as the
 * sensitivity rises.
 */
#include "screens/lobby/settings/UI_Setting.h"

#include "engine/scene/Scenes.h"
#include "engine/widgets/Sprite.h"
#include "screens/lobby/shop/ShopTest.h"

namespace vantrel {
namespace {

class SettingTest : public ShopTest {
protected:
    SettingTest() {
        // The greetings are switched off before the lobby loads, since it would show them on
        // opening and they would lie over the settings screen.
        SkipTheLobbysGreetings();
        Scenes::Load("Lobby");
        RunSeconds(0.5f);
    }
};

TEST_F(SettingTest, TheArrowsShortenWithTheSensitivityInWholeUnits) {
    UI_Setting& screen = *UI::Show<UI_Setting>();
    RunFrames(2);
    // Lengths fall evenly between sensitivity 1 and 20. For steering that is from 79 to 31.6, so
    // at 11, ten of nineteen steps along, it is 79 - 47.4 * 10 / 19 = 54.05, cut to 54.
    struct Case {
        float sensitivity;
        float steeringWidth, throttleWidth, tiltHeight;
    };
    // At 20 they are 31.6, 30.24 and 22 long, and at 11 54.05, 45.76 and 37.63: each is cut to the unit below.
    for (const Case& test : std::vector<Case>{{1, 79, 63, 55}, {20, 31, 30, 22}, {11, 54, 45, 37}}) {
        SCOPED_TRACE(test.sensitivity);
        screen.UI_touchHandleSensitivity.setValue(test.sensitivity);
        screen.UI_touchAcceleratorSensitivity.setValue(test.sensitivity);
        screen.UI_accelerometerSensitivity.setValue(test.sensitivity);
        // The handlers take no argument, so the three values have to be set before they are
        // called.
        screen.UI_OnTouchHandleSensitivityValueChange();
        screen.UI_OnTouchAcceleratorSensitivityValueChange();
        screen.UI_OnAccelerometerSensitivityValueChange();
        EXPECT_EQ(screen.UI_controllerTouch1_ArrowLeftRight->size().x, test.steeringWidth);
        EXPECT_EQ(screen.UI_controllerTouch2_ArrowLeftRight->size().x, test.steeringWidth);
        EXPECT_EQ(screen.UI_controllerTouch1_ArrowUpDown->size().x, test.throttleWidth);
        for (const Sprite* arrow :
             {screen.UI_controllerAccelerometer1_ArrowUp, screen.UI_controllerAccelerometer2_ArrowDown}) {
            EXPECT_EQ(arrow->size().y, test.tiltHeight);
        }
    }
}

}  // namespace
}  // namespace vantrel
