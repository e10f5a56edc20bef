/*
 * Prepares an AI rider for a race and then drives him frame by frame. Initialize takes the
 * motorbike, works out the limits used later and starts two routines, one for the throttle before
 * the start and one that brings steering in. AfterFrame waits for `ready`, refreshes position,
 * heading and probe, and then adjusts the motorbike's offsets, pedal and handle in that order. The
 * setters pass input on through onInput.
 */
#include "race/ai/AIController.h"

#include "data/GameEnvironment.h"
#include "engine/assets/Fields.h"
#include "foundation/tools/CTime.h"
#include "foundation/tools/SingleTool.h"
#include "race/RaceMath.h"
#include "race/flow/InGameManager.h"
#include "race/motorbike/MotorbikeController.h"
#include "race/motorbike/MotorbikeModel.h"
#include "race/road/RoadData.h"

namespace vantrel {
namespace {

constexpr float ENABLE_HANDLE_DISTANCE = 100;

constexpr float REV_DEAD_ZONE = 0.05f;
constexpr float REV_UP_TIME = 0.02f;
constexpr float REV_DOWN_TIME = 0.1f;

}  // namespace

void AIController::Describe(Fields& fields) {
    fields.Add("raycastRoadLineLayerMask", raycastRoadLineLayerMask);
    fields.Add("raycastMotorbikeLayerMask", raycastMotorbikeLayerMask);
    fields.Add("followFrontData", _ownFrontData);
    fields.Add("followBackwardData", _ownBackwardData);
    fields.Add("cornerTopSpeedRatio", cornerTopSpeedRatio);
    fields.Add("cornerTopSpeedOffset", cornerTopSpeedOffset);
    fields.Add("drivingPointPreDistancePerSpeed", drivingPointPreDistancePerSpeed);
    fields.Add("drivingPointAngleToHandleAngle", drivingPointAngleToHandleAngle);
}

RoadData* AIController::road() {
    const InGameManager* race = InGameManager::instance();
    return race ? race->roadData.get() : nullptr;
}

void AIController::setAcceleratorBrake(float value) {
    // std::exchange stores the new value and returns the old one, so onInput is called only when
    // the value changes.
    if (std::exchange(_acceleratorBrake, value) != value) onInput(InputCode::AcceleratorBrake, value);
}

void AIController::setHandle(float value) {
    if (std::exchange(_handle, value) != value) onInput(InputCode::Handle, value);
}

float AIController::cornerTopSpeed() const {
    return (road() ? road()->width : 0) * cornerTopSpeedRatio + cornerTopSpeedOffset;
}

void AIController::ShareFollowData(FollowData& front, FollowData& backward) {
    // Keeps the addresses, not copies, so both objects must live as long as this controller uses
    // them.
    _sharedFrontData = &front;
    _sharedBackwardData = &backward;
}

void AIController::Initialize(int motorbikePositionIndex, MotorbikeController& motorbike) {
    ready = false;
    for (FollowData* follow : {&followFrontData(), &followBackwardData()}) {
        follow->topSpeedOffset = 0;
        // The ratio becomes an absolute amount here: a torque of 200 with an offsetRatio of 0.1
        // gives 20.
        follow->torqueOffset = motorbike.TotalTorque(0) * follow->offsetRatio;
        follow->curveResistanceOffset = motorbike.totalCurveResistance() * follow->offsetRatio;
        follow->brakeTorqueOffset = motorbike.TotalBrakeTorque(0) * follow->offsetRatio;
    }

    _motorbike = motorbike;
    const float topSpeed = motorbike.speed.totalTopSub();
    _cornerTopSpeed = cornerTopSpeed();
    // The distance for a full stop from top speed is the upper limit for both rays in WorkPedal.
    _raycastMaxDistance =
        GameEnvironment::instance().GetBrakingDistance(topSpeed, 0, motorbike.TotalBrakeTorque(topSpeed));

    // Set directly rather than through the setters, so that the reset sends no input.
    _acceleratorBrake = _handle = 0;
    // One signed number holds both pedals: with no throttle and a brake of 0.4 it starts at -0.4.
    _AIAcceleratorBrake = motorbike.accelerator() > 0 ? motorbike.accelerator() : -motorbike.brake();
    ChooseStartingLane(motorbikePositionIndex);

    motorbike.model->_AIController = this;
    // Ends the routines of an earlier Initialize, so that two of a kind do not work the same
    // controls.
    StopAllRoutines();
    StartRoutine(ReadyProcess());
    StartRoutine(EnableHandleProcess());
}

// Blips the throttle on the grid.
Routine AIController::ReadyProcess() {
    constexpr int BOX_SIZE = 10;
    floatRandomBox holdTimes(0.01f, 0.1f, BOX_SIZE);
    floatRandomBox lowPoints(0.1f, 0.9f, BOX_SIZE);

    // Each blip breaks off once the rider is ready, so that it never takes the pedal from him in a race.
    while (!ready) {
        // Lerp may close only a part of the gap each frame, so the loop stops at 0.95 and the
        // exact 1 is set after it.
        for (; !ready && _acceleratorBrake < 1 - REV_DEAD_ZONE; co_await NextFrame()) {
            setAcceleratorBrake(SingleTool::Lerp(_acceleratorBrake, 1, CTime::deltaTime() / REV_UP_TIME));
        }
        if (ready) break;
        setAcceleratorBrake(1);
        co_await Seconds(holdTimes.random());

        const float low = lowPoints.random();
        for (; !ready && _acceleratorBrake > low + REV_DEAD_ZONE; co_await NextFrame()) {
            setAcceleratorBrake(SingleTool::Lerp(_acceleratorBrake, low, CTime::deltaTime() / REV_DOWN_TIME));
        }
        if (ready) break;
        setAcceleratorBrake(0);
        co_await NextFrame();
    }
}

// Steering comes in gradually, so that the field leaves the grid in straight lines.
Routine AIController::EnableHandleProcess() {
    // At a mileage of 25 the handle works at a quarter of its strength.
    for (; _motorbike && _motorbike->mileage < ENABLE_HANDLE_DISTANCE; co_await NextFrame()) {
        _enableHandleRatio = _motorbike->mileage / ENABLE_HANDLE_DISTANCE;
    }
    _enableHandleRatio = 1;
}

void AIController::AfterFrame() {
    _deltaTime = CTime::deltaTime();
    if (!ready || _deltaTime <= 0 || !road() || !_motorbike || !_motorbike->model) return;

    const MotorbikeModel& model = *_motorbike->model;
    _position = Flat(model.root->position());
    _forward = FlatDirection(model.root->forward());
    _probe.before = model.position.bodyBoxColiderCenter->position();
    _probe.now = _probe.before + _forward * _raycastMaxDistance;
    _probe.direction = _forward;

    // The check of road() above has already shown that the race exists.
    const InGameManager& race = *InGameManager::instance();
    FollowUser(race);
    WorkPedal(race);
    Steer();
}

// The rubber band is strongest beside the player. It fades for a rider who pulls away, and grows for one who drops
// back.
void AIController::FollowUser(const InGameManager& race) {
    MotorbikeController& motorbike = *_motorbike;
    const FollowData& front = followFrontData();
    const FollowData& backward = followBackwardData();

    float frontShare = 0, backwardShare = 0;
    // For the player's own motorbike, or when an AI drives the player's link, both shares stay 0
    // and the offsets below are reset to 0.
    if (!motorbike.user && !race.userLink->AI) {
        const MotorbikeController& user = *race.userLink->motorbike;
        const float distance = glm::distance(_position, Flat(user.model->root->position()));
        const auto reached = [&](const FollowData& follow) {
            // Testing the distance first also covers a follow.distance of 0, which is then never a
            // divisor.
            return distance >= follow.distance ? 1 : distance / follow.distance;
        };
        const bool ahead = motorbike.positionValue >= user.positionValue;
        // Example with both follow distances at 50: 10 ahead gives a front share of 0.8 and no
        // backward share; 10 behind gives 1 and 0.2.
        frontShare = ahead ? 1 - reached(front) : 1;
        backwardShare = ahead ? 0 : reached(backward);
    }

    const auto offset = [&](float FollowData::*kind) {
        return front.*kind * frontShare + backward.*kind * backwardShare;
    };
    motorbike.speed.topOffset2 = offset(&FollowData::topSpeedOffset);
    motorbike.torqueOffset2 = offset(&FollowData::torqueOffset);
    motorbike.curveResistanceOffset2 = offset(&FollowData::curveResistanceOffset);
    motorbike.brakeTorqueOffset2 = offset(&FollowData::brakeTorqueOffset);
}

}  // namespace vantrel
