/*
 * Drives the player's rider with keys, a pad and mouse clicks and checks the steering and the
 * pedal that come out. The tests feed the input, run frames so that it takes effect, and then read
 * the rider. The fixture starts a race of one rider and one lap, with the control scheme and
 * controllerReverse taken from the test's parameter.
 */
#include "data/GameSetting.h"
#include "engine/input/Input.h"
#include "engine/scene/Engine.h"
#include "support/KeyRider.h"
#include "support/RaceTest.h"

namespace vantrel {
namespace {

using Scheme = GameSetting::Controller;

class KeyTouchesTest : public RaceTest, public testing::WithParamInterface<std::tuple<Scheme, bool>> {
protected:
    KeyTouchesTest() {
        // Set before the race is made, so that it starts under the scheme being tested.
        std::tie(GameSetting::instance().controller, GameSetting::instance().controllerReverse) = GetParam();
        race.emplace(TrialRace::Options{.racers = 1, .laps = 1, .computerRidesPlayer = false});
        race->Start();
    }

    /// The pedal with no key held: two of the schemes keep the throttle open by themselves.
    static float restingPedal() {
        const Scheme scheme = std::get<0>(GetParam());
        return scheme == Scheme::Touch2 || scheme == Scheme::Accelerometer2 ? 1 : 0;
    }
};

TEST_P(KeyTouchesTest, KeysRampSteerAndBrakeAndLetGo) {
    InputFeed::SetKey(Key::Left, true);
    InputFeed::SetKey(Key::Down, true);
    for (int frame = 0; frame < 40; ++frame) {
        const float before = rider().handleTarget();
        RunFrames(1);
        // Allows a change from -0.1201 to +0.0001 a frame: the steering may ramp to the left or
        // rest at the end, but not jump or turn back. From 0, the full -1 then takes at least nine
        // of the 40 frames.
        EXPECT_NEAR(rider().handleTarget(), before - 0.06f, 0.0601f);
        for (const Touch& touch : Input::touches()) EXPECT_FALSE(touch.reachesWidgets);
    }
    EXPECT_NEAR(rider().handleTarget(), -1, 0.01f);
    EXPECT_NEAR(rider().acceleratorBrake(), -1, 0.01f);

    InputFeed::SetKey(Key::Left, false);
    InputFeed::SetKey(Key::Down, false);
    RunSeconds(0.4f);
    EXPECT_EQ(rider().handleTarget(), 0);
    EXPECT_EQ(rider().acceleratorBrake(), restingPedal());
}

TEST_P(KeyTouchesTest, TheStickSteersInProportionUntilTheFocusIsLost) {
    InputFeed::SetPad({.steer = 0.1f, .throttle = 1});
    RunSeconds(0.5f);
    // A deflection of 0.1 counts as centred and gives exactly 0, while the throttle of the same
    // pad still works.
    EXPECT_EQ(rider().handleTarget(), 0);
    EXPECT_NEAR(rider().acceleratorBrake(), 1, 0.01f);

    InputFeed::SetPad({.steer = 0.575f, .brake = 1});
    RunSeconds(0.7f);
    EXPECT_NEAR(rider().handleTarget(), 0.5f, 0.1f);

    InputFeed::ReleaseAll();
    // The release comes just before the pause, so it must still count when the frames run on
    // afterwards.
    Engine::SetPaused(Engine::PauseReason::Background, true);
    RunFrames(3);
    Engine::SetPaused(Engine::PauseReason::Background, false);
    RunSeconds(0.4f);
    EXPECT_EQ(rider().handleTarget(), 0);
    EXPECT_EQ(rider().acceleratorBrake(), restingPedal());
}

TEST_P(KeyTouchesTest, AClickOnTheHudAndHeldKeysDoNotDisturbEachOther) {
    const Vector2 pauseButton{1240, 690};
    const auto clickIs = [&](TouchPhase phase) {
        // Asking for reachesWidgets keeps the key's own touch from passing as the click.
        return std::ranges::any_of(Input::touches(), [&](const Touch& touch) {
            return touch.reachesWidgets && touch.phase == phase && touch.position == pauseButton;
        });
    };
    // First the key goes down during the click; then the click comes while the key is held.
    for (int round = 0; round < 2; ++round) {
        const int mouse = InputFeed::FreeFingerId();
        InputFeed::PressTouch(mouse, pauseButton);
        RunFrames(1);
        EXPECT_TRUE(clickIs(TouchPhase::Began));
        // Not released in this test, so the key is already held when the second round's click
        // begins.
        InputFeed::SetKey(Key::Left, true);
        RunSeconds(0.6f);
        InputFeed::ReleaseTouch(mouse);
        RunFrames(1);
        EXPECT_TRUE(clickIs(TouchPhase::Ended));
        EXPECT_NEAR(rider().handleTarget(), -1, 0.01f);
    }
}

TEST_P(KeyTouchesTest, TakingOverFromTheComputerLeavesNoThrottleOpen) {
    rider().setAcceleratorBrake(0.7f);
    race->player().InitializeInput(0, *race->player().input);
    RunFrames(2);
    // In the two schemes with an open throttle this is 1, so the 0.7 must rise there and drop to 0
    // in the others.
    EXPECT_EQ(rider().acceleratorBrake(), restingPedal());
}

TEST_P(KeyTouchesTest, ARiderWhoLooksTenTimesASecondFinishesALap) {
    RideByKeys(*race);
    const TrialRace::Record& record = race->records()[0];
    EXPECT_TRUE(record.finished);
    EXPECT_LT(record.totalTime, 100);
    EXPECT_EQ(record.wallHits, 0);
}

// Five schemes times two gives ten runs of each test. Scheme first and reverse second is the order
// of the fixture's tuple.
INSTANTIATE_TEST_SUITE_P(EveryScheme, KeyTouchesTest,
                         testing::Combine(testing::Values(Scheme::Button, Scheme::Touch1, Scheme::Touch2,
                                                          Scheme::Accelerometer1, Scheme::Accelerometer2),
                                          testing::Bool()));

}  // namespace
}  // namespace vantrel
