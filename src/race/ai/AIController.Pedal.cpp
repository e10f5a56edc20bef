/*
 * Works the pedal of an AI motorbike and picks the side on which it passes others. WorkPedal
 * relies on the probe points, heading and frame time that AfterFrame has just set. A ray ahead and
 * a remembered contact fill one Dodge, from which ChooseSide derives the target that Steer uses
 * afterwards. The contact, _otherMotorbikeTriggered, outlives the frame: OnOtherMotorbikeEnterStay
 * sets it and ConsiderTouchingMotorbike drops it.
 */
#include "race/ai/AIController.h"
#include "data/GameEnvironment.h"
#include "foundation/tools/SingleTool.h"
#include "foundation/tools/Vector3Tool.h"
#include "race/flow/InGameManager.h"
#include "race/motorbike/MotorbikeController.h"
#include "race/motorbike/MotorbikeModel.h"
#include "race/road/RoadData.h"

namespace vantrel {
namespace {

constexpr float MIN_SPEED = 50;  // Below it only a motorbike right ahead is a reason to brake.
constexpr float ROAD_LINE_SKIP_DISTANCE = 5;
constexpr float MOTORBIKE_TO_MOTORBIKE_FRONT_BRAKING_SPACE = 1.5f;
constexpr float MOTORBIKE_TO_MOTORBIKE_FRONT_SPACE = 4;
constexpr float MOTORBIKE_TO_MOTORBIKE_SPACE = 2.5f;
constexpr floatMinMax DRIVING_POINT_RIGHT_BASE_RANGE{-3, 3};
constexpr floatMinMax DRIVING_POINT_RIGHT_ADD_RANGE{-3, 3};

const MotorbikeModel::Position& PointsOf(const LinkController& link) {
    return link.motorbike->model->position;
}

}  // namespace

void AIController::WorkPedal(const InGameManager& race) {
    Dodge dodge;
    const bool blocked = ProbeMotorbikes(race, dodge);
    if (!ConsiderTouchingMotorbike(dodge)) return;
    ChooseSide(dodge);

    // A motorbike ahead brings the brake in gradually, and the road edge is then not tested. The
    // edge itself applies the full brake at once.
    if (blocked) {
        _AIAcceleratorBrake = SingleTool::LerpValue(_AIAcceleratorBrake, -1, _deltaTime / BRAKE_FADE_TIME);
    } else if (!MustBrakeForRoadEdge()) {
        _AIAcceleratorBrake = SingleTool::LerpValue(_AIAcceleratorBrake, 1, _deltaTime / ACCELERATOR_FADE_TIME);
    } else {
        _AIAcceleratorBrake = -1;
    }
    setAcceleratorBrake(_AIAcceleratorBrake);
}

// An edge square ahead asks for a stop, and one alongside for the corner speed.
bool AIController::MustBrakeForRoadEdge() {
    const float speed = _motorbike->speed.now;
    if (speed < MIN_SPEED) return false;
    const auto roomNeeded = [&](float safeSpeed) {
        return GameEnvironment::instance().GetBrakingDistance(speed, safeSpeed, _motorbike->TotalBrakeTorque(speed)) +
               road()->halfWidth;
    };

    _probe.distance = std::min(_raycastMaxDistance, roomNeeded(0));  // Nothing further away can ask for the brake.
    // A hit nearer than 5 counts as no hit, so a rider already at the edge is not kept on the
    // brake by it.
    if (!_probe.Raycast(raycastRoadLineLayerMask) || _probe.hit.distance < ROAD_LINE_SKIP_DISTANCE) return false;
    // The factor is 0 for an edge met at 180 degrees, 0.5 at 135 and 1 at 90; at 135 the room
    // needed is thus that for slowing to half of _cornerTopSpeed.
    return _probe.hit.distance < roomNeeded(_cornerTopSpeed * (180 - Angle(_probe.hit.normal, _forward)) / 90);
}

// Tells whether a motorbike is close enough ahead to brake for. Nothing beyond dodging distance matters.
bool AIController::ProbeMotorbikes(const InGameManager& race, Dodge& dodge) {
    RaycastHit hit;
    const float reach = std::min(_raycastMaxDistance, MOTORBIKE_TO_MOTORBIKE_FRONT_SPACE);
    if (!Physics::Raycast(_probe.before, _forward, hit, reach, raycastMotorbikeLayerMask)) return false;
    const LinkController* other = race.MotorbikePhysicsRootToLink(hit.transform());
    if (!other) return false;
    // Filled for hits up to 4 away, though only those within 1.5 ask for the brake: at 3 the rider
    // dodges without braking for it.
    dodge = {PointsOf(*other).bodyBoxColiderCenter->position(), hit.distance};
    return hit.distance <= MOTORBIKE_TO_MOTORBIKE_FRONT_BRAKING_SPACE;
}

// Of two that touch, the one behind gives way. False when this one is ahead, and leaves its pedal as it is.
bool AIController::ConsiderTouchingMotorbike(Dodge& dodge) {
    LinkController* other = _otherMotorbikeTriggered;
    if (!other) return true;

    if (_motorbike->positionValue > other->motorbike->positionValue) {
        // Must be cleared before the other rider is told, because that call is refused while this
        // controller still holds the other motorbike.
        _otherMotorbikeTriggered = nullptr;
        if (other->AI) other->AI->OnOtherMotorbikeEnterStay(*_motorbike->model->root);
        return false;
    }

    const Vector3 centre = PointsOf(*other).bodyBoxColiderCenter->position();
    const float distance = glm::distance(centre, _probe.before);
    if (distance > MOTORBIKE_TO_MOTORBIKE_SPACE) {
        _otherMotorbikeTriggered = nullptr;
    } else if (distance > dodge.distance) {
        dodge = {centre, distance};
    }
    return true;
}

void AIController::ChooseSide(const Dodge& dodge) {
    // A distance of 0 means nothing to dodge. With a frame of 0.02 s a motorbike on the left gives
    // 3 + 3 * 0.02 = 3.06, and one on the right gives -3.06.
    if (dodge.distance == 0) {
        _drivingPointRightTarget = 0;
    } else if (Vector3Tool::IsLeftZ(dodge.target, _probe.before, _probe.now)) {
        _drivingPointRightTarget = DRIVING_POINT_RIGHT_BASE_RANGE.max + DRIVING_POINT_RIGHT_ADD_RANGE.max * _deltaTime;
    } else {
        _drivingPointRightTarget = DRIVING_POINT_RIGHT_BASE_RANGE.min + DRIVING_POINT_RIGHT_ADD_RANGE.min * _deltaTime;
    }
}

bool AIController::IsTriggeredMotorbike(const Transform& root) const {
    return _otherMotorbikeTriggered && _otherMotorbikeTriggered->motorbike->model->root == &root;
}

void AIController::OnOtherMotorbikeEnterStay(const Transform& root) {
    const InGameManager* race = InGameManager::instance();
    if (!race || IsTriggeredMotorbike(root)) return;
    LinkController* other = race->MotorbikePhysicsRootToLink(&root);
    const MotorbikeModel& model = *_motorbike->model;
    // Of a touching pair only one remembers the other, so a contact that the other rider already
    // holds is left to him.
    if (!other || (other->AI && other->AI->IsTriggeredMotorbike(*model.root))) return;

    const auto distanceTo = [&](const LinkController& link) {
        return glm::distance(PointsOf(link).bottom->position(), model.position.bottom->position());
    };
    if (!_otherMotorbikeTriggered || distanceTo(*other) < distanceTo(*_otherMotorbikeTriggered)) {
        _otherMotorbikeTriggered = other;
    }
}

}  // namespace vantrel
