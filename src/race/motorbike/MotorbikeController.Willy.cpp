/*
 * Lifts the front wheel now and then and lets it fall back. WillyProcess decides at random when to
 * lift and how far, and writes only the target angle and the peak reset; UpdateWilly moves the
 * actual angle towards that target in each simulation step. A target of 0 means the wheel should
 * come down.
 */
#include "race/motorbike/MotorbikeController.h"
#include "data/GameEnvironment.h"
#include "foundation/tools/CTime.h"
#include "foundation/tools/RandomBox.h"
#include "foundation/tools/SingleTool.h"

namespace vantrel {
namespace {

const floatMinMax WILLY_READY_TIME{1, 3};
constexpr float WILLY_READY_MIN_SPEED = 10;
constexpr float WILLY_READY_LEAN_RATIO = 0.4f;
constexpr int WILLY_READY_RANDOM_COUNT = 5;
constexpr float WILLY_READY_RANDOM_PERCENT = 0.1f;
const floatMinMax WILLY_ACTION_TIME{2, 4};
constexpr float WILLY_ACTION_FADE = 3;
constexpr float WILLY_OFF_ADD_OUT = 400;
constexpr float WILLY_OFF_SUSPENSION_HEIGHT_FORCE = 15;

}  // namespace

void MotorbikeController::UpdateWilly() {
    if (willy.targetAngle != 0) {
        willy.nowAngle = SingleTool::Lerp(willy.nowAngle, willy.targetAngle, WILLY_ACTION_FADE * v.deltaTime);
        willy.offReduceAngle = 0;
        willy.nowRatio = willy.nowAngle / willy.maxAngle;
        v.w_maxNowRatio = std::max(v.w_maxNowRatio, willy.nowRatio);
    } else if (willy.nowAngle > 0) {
        // The fall speeds up: with steps of 0.02 the rate goes to 8 and then 16, so the angle
        // drops by 0.16 and then 0.32.
        willy.offReduceAngle += WILLY_OFF_ADD_OUT * v.deltaTime;
        willy.nowAngle -= v.deltaTime * willy.offReduceAngle;
        if (willy.nowAngle <= 0) {
            // The landing presses the suspension according to the highest point reached, not the
            // angle at which the fall began.
            suspensionHeightForce += GameEnvironment::instance().GravityToMotorbikeSuspensionHeightForce(
                v.w_maxNowRatio * WILLY_OFF_SUSPENSION_HEIGHT_FORCE, speed.now);
            willy.nowAngle = willy.offReduceAngle = 0;
        }
        willy.nowRatio = willy.nowAngle / willy.maxAngle;
    }
    // Read by the next UpdateDriveForce, and back to 0 once the wheel is down.
    torqueOffset3 = v.w_torque * willy.nowRatio;
}

bool MotorbikeController::CanHoldWilly() const {
    return (road == RoadType::Normal || road == RoadType::Curb) && speed.now > WILLY_READY_MIN_SPEED &&
           fuelInjection > 0 && lean.uNowRatio < WILLY_READY_LEAN_RATIO;
}

Routine MotorbikeController::WillyProcess() {
    constexpr int BOX_SIZE = 10;
    constexpr int CHANCE_BOX_SIZE = 50;
    floatRandomBox readyTimes(WILLY_READY_TIME.min, WILLY_READY_TIME.max, BOX_SIZE);
    floatRandomBox actionTimes(WILLY_ACTION_TIME.min, WILLY_ACTION_TIME.max, BOX_SIZE);
    floatRandomBox angles(willy.minAngle, willy.maxAngle, BOX_SIZE);
    RandomBoxCheck chance(WILLY_READY_RANDOM_COUNT, WILLY_READY_RANDOM_PERCENT, CHANCE_BOX_SIZE);

    while (true) {
        co_await Seconds(readyTimes.random());
        if (!chance.Check()) continue;
        while (wheelOnGround != BothWheels || !CanHoldWilly() || willy.nowRatio != 0) co_await NextFrame();

        willy.targetAngle = angles.random();
        v.w_maxNowRatio = 0;
        // Ends early when the throttle closes, the lean grows, the speed drops or the road
        // changes. The wheel then falls through UpdateWilly.
        for (float left = actionTimes.random(); left > 0 && CanHoldWilly(); left -= CTime::deltaTime()) {
            co_await NextFrame();
        }
        willy.targetAngle = 0;
    }
}

}  // namespace vantrel
