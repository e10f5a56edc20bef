#pragma once

// Times one motorbike's race, in seconds of game time. A passage of the finish line the wrong way must be made up
// by a forward one that does not count; so must the grid, which stands behind the line. Nothing stops the clock.

#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Event.h"
#include "foundation/tools/LapTime.h"

namespace vantrel {

class MotorbikeController;
struct RaycastHit;

class ResultBoard {
public:
    using LapTime = vantrel::LapTime;
    using LapDiffTime = vantrel::LapDiffTime;

    /// Seconds in which a second passage in the same direction is taken for the first one again.
    static constexpr float RETRY_CHECK_TIME = 10;

    void Reset();
    void Start();
    const LapTime& CalculateNowLapTime();
    const LapTime& CalculateNowLapTime(float realtimeSinceStartup);
    /// One passage of the finish line, found by a probe of `checkDistance` metres that covers the last frame.
    void CheckFinish(const RaycastHit& raycastHit, float checkDistance, float checkDeltaTime);

    Ref<MotorbikeController> motorbike;
    bool start = false;
    int lap = 1;       ///< The lap being ridden.
    int wrongLap = 1;  ///< Forward passages still owed.
    LapTime beginLapTime, nowLapTime, totalLapTime, bestLapTime, lastLapTime;
    LapDiffTime nowToBestLapDiffTime;  ///< The last lap against the best one before it.
    std::vector<LapTime> lapTimes;

    /// Raised for each completed lap, before `lap` moves on: (motorbike, improvedBest, hadBest).
    Event<MotorbikeController&, bool, bool> onFinish;

private:
    static constexpr Vector3 NO_COURSE{10, 0, 0};

    void CompleteLap(float time);

    float _checkBeginTime = 0;
    Vector3 _checkCourse = NO_COURSE;
};

}  // namespace vantrel
