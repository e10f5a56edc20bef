/*
 * Turns passages of the finish line into lap times. CheckFinish works out which way the motorbike
 * crossed and either changes the count of owed passages or lets CompleteLap book the lap. Start
 * must come before the first passage, as laps are measured from the moment it stores.
 */
#include "race/timing/ResultBoard.h"

#include "engine/physics/Physics.h"
#include "foundation/tools/CTime.h"
#include "race/RaceMath.h"
#include "race/motorbike/MotorbikeController.h"

namespace vantrel {

void ResultBoard::Reset() {
    start = false;
    lap = 1;
    wrongLap = 1;
    for (LapTime* time : {&beginLapTime, &nowLapTime, &totalLapTime, &bestLapTime, &lastLapTime}) time->Reset();
    nowToBestLapDiffTime.Reset();
    lapTimes.clear();
    _checkBeginTime = 0;
    _checkCourse = NO_COURSE;
}

void ResultBoard::Start() {
    start = true;
    beginLapTime.setTime(CTime::instance().realtimeSinceStartup);
}

const LapTime& ResultBoard::CalculateNowLapTime() {
    return CalculateNowLapTime(CTime::instance().realtimeSinceStartup);
}

const LapTime& ResultBoard::CalculateNowLapTime(float realtimeSinceStartup) {
    if (start) nowLapTime.setTime(realtimeSinceStartup - beginLapTime.time());
    return nowLapTime;
}

void ResultBoard::CheckFinish(const RaycastHit& raycastHit, float checkDistance, float checkDeltaTime) {
    const float now = CTime::instance().realtimeSinceStartup;
    // The face that a forward passage meets looks against the line's direction, so the two cancel.
    const Vector3 course = raycastHit.transform()->forward() + raycastHit.normal;
    // A repeat does not renew the window, which runs from the last passage accepted. A passage the
    // other way is handled at once.
    if (NearlyEqual(course, _checkCourse) && now - _checkBeginTime <= RETRY_CHECK_TIME) return;
    _checkCourse = course;
    _checkBeginTime = now;

    if (!NearlyEqual(course, Vector3(0))) {
        ++wrongLap;
    } else if (wrongLap >= 1) {
        --wrongLap;
    } else {
        // The crossing lies inside the last frame: a ratio of 0.25 in a 0.02 s frame puts it 0.015
        // s before now.
        CompleteLap(now - (1 - RatioOf(raycastHit.distance, checkDistance)) * checkDeltaTime);
    }
}

void ResultBoard::CompleteLap(float time) {
    nowLapTime.setTime(time - beginLapTime.time());
    totalLapTime.setTime(totalLapTime.time() + nowLapTime.time());

    const bool hadBest = bestLapTime.record;
    const bool improvedBest = hadBest && nowLapTime.time() < bestLapTime.time();
    // Taken before the best time is overwritten, or a record lap would be compared with itself.
    if (hadBest) nowToBestLapDiffTime.setTime(nowLapTime.time() - bestLapTime.time());
    if (improvedBest || !hadBest) bestLapTime.Copy(nowLapTime);
    lapTimes.push_back(nowLapTime);

    // Handlers still find the previous lap in lastLapTime, while bestLapTime and lapTimes already
    // include this one. They must not empty lapTimes, whose back is read next.
    onFinish(*motorbike, improvedBest, hadBest);

    // The next lap starts at the crossing, not at this frame, so no time is lost between laps.
    beginLapTime.setTime(time);
    lastLapTime.Copy(lapTimes.back());
    ++lap;
}

}  // namespace vantrel
