/*
 * Steers an AI motorbike towards a point ahead on its lane, and now and then changes the lane.
 * Steer runs after WorkPedal in the same frame and takes from it the sideways target for dodging.
 * ChooseStartingLane sets up the timer and random boxes that ChangeLaneWhenDue draws from, so it
 * must run first.
 */
#include "race/ai/AIController.h"
#include "foundation/tools/SingleTool.h"
#include "foundation/tools/Vector3Tool.h"
#include "race/RaceMath.h"
#include "race/motorbike/MotorbikeController.h"
#include "race/road/RoadData.h"

namespace vantrel {
namespace {

constexpr floatMinMax DRIVING_POINT_PRE_DISTANCE{5, 30};
constexpr float DRIVING_POINT_RIGHT_FADE_TIME = 0.3f;
constexpr floatMinMax LANE_CHANGE_DURATION{0.2f, 0.6f};
constexpr floatMinMax LANE_CHANGE_INTERVAL{15, 60};
constexpr int BOX_SIZE = 50;

}  // namespace

// Each rider starts in the middle lane, or in the one on his own side of the grid.
void AIController::ChooseStartingLane(int motorbikePositionIndex) {
    const int laneCount = road() ? road()->drivingsLength : 1;
    _changeDriving = false;
    _changeDurations = {LANE_CHANGE_DURATION.min, LANE_CHANGE_DURATION.max, BOX_SIZE};
    _changeIntervals = {LANE_CHANGE_INTERVAL.min, LANE_CHANGE_INTERVAL.max, BOX_SIZE};
    _drivingUpdateTimeCount = {_changeIntervals.random(), false};
    _laneChoices = {0, laneCount, BOX_SIZE};

    // Odd positions draw lane 0 or 1, even ones 1 or 2; on a road with two lanes a drawn 2 becomes
    // 1.
    const int firstLane = motorbikePositionIndex % 2 == 1 ? 0 : 1;
    _drivingIndex = std::min(Random::Range(firstLane, firstLane + 2), laneCount - 1);
}

void AIController::ChangeLaneWhenDue() {
    // The ratio is tested first, so the timer does not run until steering has come in fully.
    if (_enableHandleRatio < 1 || !_drivingUpdateTimeCount.Update(_deltaTime)) return;
    _changeDriving = true;
    _changeDrivingTime = _changeDurations.random();
    _changeDrivingRatio = 0;
    _drivingUpdateTimeCount.checkTime = _changeIntervals.random();
    _drivingIndex = _laneChoices.random();
}

void AIController::Steer() {
    ChangeLaneWhenDue();

    const MotorbikeController& motorbike = *_motorbike;
    const float lookAhead =
        DRIVING_POINT_PRE_DISTANCE.Clamp(RatioOf(motorbike.speed.now, drivingPointPreDistancePerSpeed));
    _drivingPointRight =
        SingleTool::Lerp(_drivingPointRight, _drivingPointRightTarget, _deltaTime / DRIVING_POINT_RIGHT_FADE_TIME);
    // The road object belongs to the race, not to this rider, so the lane is set right before
    // GetDrivingPoint, which is not given one.
    road()->drivingIndex = _drivingIndex;
    const Vector3 point = road()->GetDrivingPoint(lookAhead + motorbike.roadDistanceFromLine, _drivingPointRight,
                                                  motorbike.roadLineIndex);

    const float angle = Vector3Tool::AngleSigned(_forward, Flat(point) - _position, Vector3Tool::up);
    const float target = RatioOf(angle, drivingPointAngleToHandleAngle);
    if (_changeDriving) {
        // At 0.02 s a frame and a change time of 0.4 s the step is 0.05, so the handle blends for
        // about 20 frames and then follows the target directly.
        const float step = FadeRatio(_deltaTime, _changeDrivingTime);
        _drivingPointHandle = SingleTool::Lerp(_drivingPointHandle, target, step);
        _changeDrivingRatio += step;
        _changeDriving = _changeDrivingRatio < 1;
    } else {
        _drivingPointHandle = target;
    }
    _drivingPointHandle = std::clamp(_drivingPointHandle, -1.0f, 1.0f);
    setHandle(_drivingPointHandle * _enableHandleRatio);
}

}  // namespace vantrel
