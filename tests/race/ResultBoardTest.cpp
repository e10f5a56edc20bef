/*
 * Feeds a result board with finish-line probes at chosen times and checks the laps, times and
 * differences that it derives. The callback notes the lap number and both flags at the moment a
 * lap is reported, so a test can compare the whole sequence at once.
 */
#include "engine/physics/Physics.h"
#include "foundation/tools/CTime.h"
#include "race/motorbike/MotorbikeController.h"
#include "support/EngineTest.h"

namespace vantrel {
namespace {

class ResultBoardTest : public EngineTest {
protected:
    struct Lap {
        int number;
        bool improvedBest, hadBest;

        bool operator==(const Lap&) const = default;
    };

    ResultBoardTest() {
        board.Start();
        board.onFinish.Add([this](MotorbikeController&, bool improved, bool had) {
            laps.push_back({board.lap, improved, had});
        });
    }

    /// A passage at a time, found `share` of the way along the probe of a one-second frame.
    void Pass(float time, bool forward = true, float share = 1) {
        CTime::instance().realtimeSinceStartup = time;
        // The line was met before the frame ended by the unused share of it: time 179 with a share
        // of 0.5 means a passage at 178.5.
        board.CheckFinish({.normal = {0, 0, forward ? -1 : 1}, .distance = 2 * share, .collider = line}, 2, 1);
    }

    Collider& line = GameObject::Create("Finish").AddComponent<BoxCollider>();
    ResultBoard& board = GameObject::Create("Motorbike").AddComponent<MotorbikeController>().resultBoard;
    std::vector<Lap> laps;
};

// The passages fall at 60, 120 and 178.5, which makes laps of 60, 60 and 58.5, counted from zero.
// The one at 2 makes no lap. The first lap has no best to improve on, and an equal second one is
// no improvement.
TEST_F(ResultBoardTest, TimesLapsToTheMomentOfPassageAndKeepsTheBest) {
    Pass(2);
    Pass(61, true, 0);
    Pass(120);
    Pass(179, true, 0.5f);
    EXPECT_EQ(laps, (std::vector<Lap>{{1, false, false}, {2, false, true}, {3, true, true}}));
    EXPECT_EQ(board.totalLapTime.sTime, "02:58.500");
    EXPECT_EQ(board.bestLapTime.time(), 58.5f);
    EXPECT_EQ(board.nowToBestLapDiffTime.sTime, "-01.500");
    EXPECT_EQ(board.CalculateNowLapTime(180).time(), 1.5f);
}

TEST_F(ResultBoardTest, RepeatsAndPassagesTheWrongWayMakeNoLap) {
    Pass(2);
    Pass(3);
    Pass(20, false);
    EXPECT_EQ(board.wrongLap, 1);
    // Coming back over the line after the wrong way completes nothing; the next passage does.
    Pass(21);
    EXPECT_TRUE(laps.empty());
    Pass(80);
    EXPECT_EQ(board.lap, 2);
}

}  // namespace
}  // namespace vantrel
