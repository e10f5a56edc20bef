/*
 * Feeds touches to the control schemes and checks which finger steers what, and what a pause does
 * to the fingers held. The button and stick controllers are local objects, so their cases call
 * Process or InputProcess themselves. The pause case goes through UserInputController and the
 * engine's pause instead, once for each of four schemes.
 */
#include <array>

#include "data/GameSetting.h"
#include "engine/scene/Engine.h"
#include "race/input/UserInputController.h"
#include "support/EngineTest.h"

namespace vantrel {
namespace {

class ControlSchemesTest : public EngineTest {
protected:
    // Turns shares of the screen into pixels; y grows upwards, so 0.9 is near the top.
    static Vector2 At(float x, float y) { return Vector2(x, y) * Vector2(1280, 720); }
};

TEST_F(ControlSchemesTest, ButtonsHearTheFirstTwoFingersInTheLowerHalf) {
    InGameButtonController buttons;
    buttons.leftAreaRatio = {0, 0.2f};
    buttons.rightAreaRatio = {0.2f, 0.4f};
    buttons.acceleratorAreaRatio = {0.8f, 1};
    buttons.x_Sensitivity = 6;
    Vector2 sent;
    buttons.Initialize([&](float x, float y) { sent = {x, y}; });
    const auto run = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            RunFrames(1);
            buttons.Process();
        }
    };

    // Two fingers are followed, so the third, on the accelerator, leaves y at 0. After six frames
    // x has come to 0.1 / 0.25 = 0.4 and is still on its way.
    InputFeed::PressTouch(0, At(0.1f, 0.2f));
    InputFeed::PressTouch(1, At(0.3f, 0.2f));
    InputFeed::PressTouch(2, At(0.9f, 0.2f));
    run(6);
    EXPECT_NEAR(sent.x, 0.1f / 0.25f, 1e-4) << "the later finger wins";
    EXPECT_EQ(sent.y, 0);

    // Above the lower half the finger no longer counts, so the one on the left takes over and x
    // runs to its end at -1.
    InputFeed::MoveTouch(1, At(0.3f, 0.6f));
    run(30);
    EXPECT_EQ(sent.x, -1);
}

TEST_F(ControlSchemesTest, ADragAddsToItsStickAndASecondFingerTakesTheOtherOne) {
    InGamePointController sticks;
    sticks.x_Sensitivity = 8;
    sticks.x_PlusReturn = 6;
    int reports = 0;
    sticks.Initialize([&](const auto&) { ++reports; });

    sticks.InputProcess(7, At(0.2f, 0.9f), TouchPhase::Began);
    sticks.InputProcess(7, At(0.3f, 0.5f), TouchPhase::Moved);
    EXPECT_EQ(reports, 0) << "the top band belongs to the HUD";

    // All three land on the left, yet the second takes the right stick and the third gets none,
    // hence two reports.
    for (const int finger : {0, 1, 2}) sticks.InputProcess(finger, At(0.2f, 0.5f), TouchPhase::Began);
    EXPECT_EQ(reports, 2);
    EXPECT_EQ(sticks.rightArea.id, 1);

    // The drag is multiplied by the sensitivity: 0.4 * 8 pushes the stick to its limit of 1, and
    // -0.05 * 8 brings it back to 0.6. The finger may enter the top band because it began below
    // it.
    sticks.InputProcess(0, At(0.6f, 0.95f), TouchPhase::Moved);
    sticks.InputProcess(0, At(0.55f, 0.95f), TouchPhase::Moved);
    EXPECT_NEAR(sticks.leftArea.positionRatio.x, 0.6f, 1e-4);

    sticks.InputProcess(0, {}, TouchPhase::Canceled);
    RunFrames(1);
    sticks.Process();
    sticks.InputProcess(3, At(0.1f, 0.1f), TouchPhase::Began);
    EXPECT_NEAR(sticks.leftArea.positionRatio.x, 0.5f, 1e-4) << "a new touch goes on from where the stick is";
}

TEST_F(ControlSchemesTest, APauseForgetsTheFingersOfTheChosenSchemeAndAResumeForgetsNothing) {
    using Scheme = GameSetting::Controller;
    GameSetting& setting = GameSetting::instance();
    // The setting is a shared instance, so the last line puts it back; the checks between are
    // EXPECT, which go on after a failure.
    const Scheme chosen = setting.controller;
    const struct {
        Scheme scheme;
        std::array<bool, 3> heldAfterPause;  // Buttons, sticks, halves of the screen.
    } cases[] = {{Scheme::Button, {false, true, true}},
                 {Scheme::Touch2, {true, false, true}},
                 {Scheme::Accelerometer1, {true, true, false}},
                 {Scheme::Accelerometer2, {true, true, true}}};
    for (const auto& each : cases) {
        setting.controller = each.scheme;
        UserInputController& input = GameObject::Create("Input").AddComponent<UserInputController>();
        const auto hold = [&] {
            input.chosenButtonController().touches[0] = {0, TouchPhase::Stationary, At(0.1f, 0.1f)};
            input.touchController.leftArea.id = 0;
            input.accelerationController1.leftArea = {0, TouchPhase::Began};
        };
        const auto held = [&] {
            return std::array{input.chosenButtonController().touches[0].id == 0, input.touchController.leftArea.id == 0,
                              input.accelerationController1.leftAreaTouch()};
        };
        // All three schemes get a finger, whichever is chosen, so a pause that clears too much
        // shows up. The pause may have cleared one, so they are set again before the resume.
        hold();
        Engine::SetPaused(Engine::PauseReason::Background, true);
        EXPECT_EQ(held(), each.heldAfterPause) << static_cast<int>(each.scheme);
        hold();
        Engine::SetPaused(Engine::PauseReason::Background, false);
        EXPECT_EQ(held(), (std::array{true, true, true})) << static_cast<int>(each.scheme);
    }
    setting.controller = chosen;
}

}  // namespace
}  // namespace vantrel
