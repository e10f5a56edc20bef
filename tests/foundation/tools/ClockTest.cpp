/*
 * Checks what depends on time or on an object's life: the game clock, singletons, data assets,
 * waiting routines, timers and dates. Frames are run by hand with RunFrames, and the wall clock is
 * moved by hand too, so no test really waits. A small singleton component records what it sees
 * during a frame and how often it is told that it became the instance, which the tests read back
 * afterwards.
 */
#include <gmock/gmock.h>

#include "engine/scene/Engine.h"
#include "engine/scene/Scenes.h"
#include "foundation/tools/CTime.h"
#include "foundation/tools/EasyScriptableObject.h"
#include "foundation/tools/Timers.h"
#include "foundation/tools/WaitConditions.h"
#include "support/EngineTest.h"

namespace vantrel {
namespace {

using ClockTest = EngineTest;

class Manager final : public SingletonMonoBehaviour<Manager> {
public:
    static Manager* instance() { return CachedInstance(); }

    // Both OnInstance and a finished CountWhenSet add to this, so a test that uses the two
    // together has to count them together.
    int instanceCalls = 0;
    float gameTimeSeen = 0;

    // The routine keeps the pointer across frames, so the flag has to outlive it.
    Routine CountWhenSet(const bool* flag) {
        // Despite its name, WaitFalse goes on once the predicate returns true.
        co_await WaitFalse([flag] { return *flag; });
        ++instanceCalls;
    }

private:
    void OnInstance() override { ++instanceCalls; }
    void EveryFrame() override { gameTimeSeen = CTime::instance().realtimeSinceStartup; }
};

TEST_F(ClockTest, GameTimeIsScaledCappedFirstAndRestartsWithTheScene) {
    const Manager& madeEarlier = *Manager::instance();
    CTime& clock = CTime::instance();
    RunFrames(1, 0.05f);
    // The step of 0.05 is capped to 0.017. The manager was made before the clock, yet it sees this
    // frame's step already, so the clock must advance before the components run.
    EXPECT_FLOAT_EQ(madeEarlier.gameTimeSeen, 0.017f);

    // At 15 frames a second a step may last about 0.067, so the same 0.05 now passes uncapped,
    // without another frame being run.
    clock.setFrameRateLimit(15);
    EXPECT_FLOAT_EQ(CTime::deltaTime(), 0.05f);
    CTime::setDeltaTime(1);
    EXPECT_FLOAT_EQ(CTime::deltaTime(), 0.05f) << "a written step is not read back";
    clock.timeScale = 0;
    RunFrames(5);
    EXPECT_FLOAT_EQ(clock.realtimeSinceStartup, 0.017f);

    WriteAsset("Scenes/Empty.yaml", "");
    Scenes::Load("Empty");
    RunFrames(1);
    // The reference from before the load is read again, so the clock object has to survive the
    // change of scene while its time starts over.
    EXPECT_EQ(clock.realtimeSinceStartup, 0);
}

/// A data asset of this case's own.
class Tuning final : public EasyScriptableObject<Tuning> {
public:
    // The path has no ending; ".yaml" is added when the file is looked for, and the error names
    // the full file.
    static constexpr const char* ASSET_PATH = "Prefab/Manager/ClockTestTuning";

    static Tuning& instance() { return CachedInstance(); }
    void Describe(Fields& fields) { fields.Add("grip", grip); }

    float grip = 0;
};

TEST_F(ClockTest, AMissingDataAssetIsAnErrorThatNamesItUntilTheFileIsThere) {
    EXPECT_THAT([] { Tuning::instance(); },
                testing::ThrowsMessage<AssetError>(testing::HasSubstr("Prefab/Manager/ClockTestTuning.yaml")));
    // The failed first try must not be remembered, since the next access has to find the new file.
    WriteAsset("Prefab/Manager/ClockTestTuning.yaml", "grip: 2");
    EXPECT_EQ(Tuning::instance().grip, 2);
}

TEST_F(ClockTest, ASingletonIsAdoptedFromTheSceneAndNotMadeAfterQuitting) {
    const Manager& placed = GameObject::Create("Manager").AddComponent<Manager>();
    EXPECT_EQ(Manager::instance(), &placed);
    // Asking for the instance again must not repeat OnInstance, so the count stays at one after
    // two calls.
    EXPECT_EQ(Manager::instance()->instanceCalls, 1);
    Engine::Shutdown();
    // After shutdown the answer is null and no new object, so code that runs while quitting has to
    // check for it.
    EXPECT_EQ(Manager::instance(), nullptr);
}

TEST_F(ClockTest, AWaitGoesOnInTheFirstFrameThatItsPredicateHolds) {
    Manager& manager = *Manager::instance();
    bool flag = false;
    const RoutineHandle routine = manager.StartRoutine(manager.CountWhenSet(&flag));
    RunFrames(3);
    EXPECT_TRUE(routine.isRunning());
    flag = true;
    RunFrames(1);
    EXPECT_FALSE(routine.isRunning());
}

TEST(Timers, KeepTheirRemainder) {
    TimeCount count(0.5f, false);
    EXPECT_FALSE(count.Update(0.3f));
    // 0.3 + 0.3 passes 0.5, and the 0.1 left over counts towards the next round, so uneven frames
    // do not make the timer drift.
    EXPECT_TRUE(count.Update(0.3f));
    EXPECT_NEAR(count.elapsedTime, 0.1f, 1e-6f);
    // With true, the timer starts as already due and fires on the first update, even with no time
    // passed.
    EXPECT_TRUE(TimeCount(3, true).Update(0));

    TimeLoop loop(3);
    // A value equal to the period is kept and wraps only beyond it: 3 stays 3, then 3.5 becomes
    // 0.5.
    EXPECT_EQ(loop.Update(3), 3);
    EXPECT_EQ(loop.Update(0.5f), 0.5f);
}

TEST_F(ClockTest, PeriodsAreCountedOnTheWallClockInBothDirections) {
    const struct {
        int later, periods, left;
    } cases[] = {{25, 3, 8}, {2, 0, 1}, {3, 1, 10}, {-8, -1, 1}, {-20, -2, 3}};
    for (const auto& [later, periods, left] : cases) {
        TimeToCount counter(10);
        // Three seconds are left of a period of ten. After 25 more, 3 - 25 = -22, and three
        // periods bring it to 8. Landing on 0 counts as a finished period and gives 10, so what is
        // left stays within 1 to 10. Going back 8 gives 11, which is one period less and 1 left.
        counter.countTicks = 3;
        // The shift adds up over the rounds, but each counter is made before its own shift and so
        // measures that one alone.
        WallClock::Advance(later);
        EXPECT_EQ(counter.Update(), periods) << later;
        EXPECT_EQ(counter.time().second(), left) << later;
    }
}

TEST(DateTime, CountsTicksFromTheYearOne) {
    const DateTime time = *DateTime::Parse("2000-02-29 23:04:05");
    // A tick is 100 nanoseconds. 730178 days lie before this date, and 730178 * 86400 + 83045
    // seconds, times ten million, gives this number. The leap day checks the calendar as well.
    EXPECT_EQ(time.ticks, 630874622450000000);
    EXPECT_EQ(time.ToString(), "2000-02-29 23:04:05");
    EXPECT_FALSE(DateTime::Parse("yesterday"));
}

}  // namespace
}  // namespace vantrel
