#include "data/GameSetting.h"
#include "engine/input/Input.h"
#include "engine/scene/Engine.h"
#include "foundation/tools/Vector3Tool.h"
#include "race/RaceMath.h"
#include "race/road/RoadData.h"
#include "support/RaceTest.h"

namespace vantrel {
namespace {

using Scheme = GameSetting::Controller;

class KeyTouchesTest : public RaceTest, public testing::WithParamInterface<std::tuple<Scheme, bool>> {
protected:
    KeyTouchesTest() {
        std::tie(GameSetting::instance().controller, GameSetting::instance().controllerReverse) = GetParam();
        race.emplace(TrialRace::Options{.racers = 1, .laps = 1, .computerRidesPlayer = false});
        race->Start();
    }

    /// The pedal with no key held: two of the schemes keep the throttle open by themselves.
    static float restingPedal() {
        const Scheme scheme = std::get<0>(GetParam());
        return scheme == Scheme::Touch2 || scheme == Scheme::Accelerometer2 ? 1 : 0;
    }

    /// Degrees from the heading to the middle lane, some seconds ahead.
    float AngleToRoad(float seconds) const {
        RoadData& road = *race->manager().roadData;
        road.drivingIndex = 1;
        const float ahead = motorbike().roadDistanceFromLine + std::max(8.0f, motorbike().speed.now_ms * seconds);
        const Vector3 point = road.GetDrivingPoint(ahead, 0, motorbike().roadLineIndex);
        return Vector3Tool::AngleSigned(Flat(root().forward()), Flat(point - root().position()), Vector3Tool::up);
    }
};

TEST_P(KeyTouchesTest, KeysRampSteerAndBrakeAndLetGo) {
    InputFeed::SetKey(Key::Left, true);
    InputFeed::SetKey(Key::Down, true);
    for (int frame = 0; frame < 40; ++frame) {
        const float before = rider().handleTarget();
        RunFrames(1);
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
    EXPECT_EQ(rider().handleTarget(), 0);
    EXPECT_NEAR(rider().acceleratorBrake(), 1, 0.01f);

    InputFeed::SetPad({.steer = 0.575f, .brake = 1});
    RunSeconds(0.7f);
    EXPECT_NEAR(rider().handleTarget(), 0.5f, 0.1f);

    InputFeed::ReleaseAll();
    Engine::SetPaused(Engine::PauseReason::Background, true);
    RunFrames(3);
    Engine::SetPaused(Engine::PauseReason::Background, false);
    RunSeconds(0.4f);
    EXPECT_EQ(rider().handleTarget(), 0);
    EXPECT_EQ(rider().acceleratorBrake(), restingPedal());
}

TEST_P(KeyTouchesTest, ARiderWhoLooksTenTimesASecondFinishesALap) {
    while (!race->isOver()) {
        const float turn = AngleToRoad(0.8f) - 8 * motorbike().handle.now;
        const bool tooFast = std::abs(AngleToRoad(2)) > 25 && motorbike().speed.now > 100;
        InputFeed::SetKey(Key::Left, turn < -1.5f);
        InputFeed::SetKey(Key::Right, turn > 1.5f);
        InputFeed::SetKey(Key::Down, tooFast);
        InputFeed::SetKey(Key::Up, !tooFast);
        for (int frame = 0; frame < 6; ++frame) race->Step();
    }
    const TrialRace::Record& record = race->records()[0];
    EXPECT_TRUE(record.finished);
    EXPECT_LT(record.totalTime, 100);
    EXPECT_EQ(record.wallHits, 0);
}

INSTANTIATE_TEST_SUITE_P(EveryScheme, KeyTouchesTest,
                         testing::Combine(testing::Values(Scheme::Button, Scheme::Touch1, Scheme::Touch2,
                                                          Scheme::Accelerometer1, Scheme::Accelerometer2),
                                          testing::Bool()));

}  // namespace
}  // namespace vantrel
