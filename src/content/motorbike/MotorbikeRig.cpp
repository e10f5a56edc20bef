/*
 * Fits the rig template to a design: it moves the named parts, sizes the collider, gives the
 * controller its measurements and seats the rider. Positions come in the model's space, with the
 * origin on the ground under the rear axle, and pass through Place and ToPart into the space of
 * each part's parent. Part finds objects by name, and a missing one ends the build with an
 * exception. Shapes are cached per design and shared by its colours.
 */
#include "content/motorbike/MotorbikeRig.h"

#include <glm/matrix.hpp>
#include <map>
#include <stdexcept>

#include "content/motorbike/MotorbikeEffects.h"
#include "content/rider/Choreography.h"
#include "content/rider/RidingPosition.h"
#include "engine/physics/Collider.h"
#include "foundation/tools/DistanceLOD.h"
#include "foundation/tools/TransformHelper.h"
#include "race/motorbike/MotorbikeController.h"
#include "race/motorbike/MotorbikeModel.h"

namespace vantrel {

namespace {

constexpr float BODY_PIVOT_HEIGHT = 0.5f;
// Width and height of the collider; PlacePoints adds the length.
const Vector3 BODY_BOX_SECTION(0.56f, 1, 0);

/// A design's shapes at each detail level are made once, for all its colours.
const std::vector<MotorbikeShapes>& ShapesOf(const MotorbikeDesign& design) {
    static std::map<const MotorbikeDesign*, std::vector<MotorbikeShapes>> made;
    // Keyed by address, so a design that is changed after its first use keeps its old shapes.
    // Inserting other designs into a std::map leaves the returned reference valid.
    auto& levels = made[&design];
    while (levels.size() < Detail::LEVELS) levels.emplace_back(design, Detail{static_cast<int>(levels.size())});
    return levels;
}

}  // namespace

// The object must carry a MotorbikeController and have a child "Model" with a MotorbikeModel and a
// DistanceLOD.
MotorbikeRig::MotorbikeRig(GameObject& object, const MotorbikeDesign& design)
    : _design(design),
      _shapes(ShapesOf(design)),
      _root(*object.transform().Find("Model")),
      _motorbike(*object.GetComponent<MotorbikeController>()),
      _model(*_root.gameObject().GetComponent<MotorbikeModel>()),
      _levels(*_root.gameObject().GetComponent<DistanceLOD>()) {}

void MotorbikeRig::PlaceParts() {
    const Vector3 front = _design.frontAxle(), rear = _design.rearAxle(), middle(0, 0, front.z / 2);
    const Quaternion rake = Euler(-_design.fork.rake, 0, 0);
    // Puts the object's own origin midway between the axles: a wheel base of 140 moves the model
    // back by 0.7 m.
    _root.setLocalPosition(-middle);
    Place(Part("Body"), middle + Vector3(0, BODY_PIVOT_HEIGHT, 0));
    // Lifts the body to where it stands without the rider's weight. ToPart allows for this, so the
    // body must be moved before anything it carries is placed.
    Part("Body").Translate(-MotorbikeController::SEAT_SUSPENSION_POSITION_OFFSET);
    Place(Part("Handle"), _design.steeringHead(), rake);
    Place(Part("Fork"), _design.steeringHead(), rake);
    Place(Part("Front Wheel"), front);
    Place(Part("Swing Arm"), FromDrawing(_design.swingArmPivot));
    Place(Part("Rear Wheel"), rear);
    // The pivot is the muffler's lowest and foremost edge. A design without a muffler has no
    // bounds to take it from.
    if (!_shapes[0].muffler.empty())
        Place(Part("Muffler"), {0, _shapes[0].muffler.bounds().min.y, _shapes[0].muffler.bounds().max.z});
    for (TransformHelper* helper : _root.gameObject().GetComponentsInChildren<TransformHelper>()) helper->Memory();

    Bounds bounds = _shapes[0].body.bounds();
    // An axle's height equals its wheel's radius, so this reaches the front of the tire: 1.4 + 0.3
    // = 1.7 m by default, and -0.3 m at the rear.
    bounds.Encapsulate(front + Vector3(0, 0, front.y));
    bounds.Encapsulate(rear - Vector3(0, 0, rear.y));
    PlacePoints(bounds);

    _motorbike.wheelBase = front.z;
    // The controller measures from the object's origin, hence the subtraction of middle here and
    // below.
    _motorbike.frontWheelPosition = front - middle;
    _motorbike.rearWheelPosition = rear - middle;
    _motorbike.rightBankSensorPosition = FromDrawing(_design.cockpit.peg) - middle;
    _motorbike.leftBankSensorPosition = _motorbike.rightBankSensorPosition * Vector3(-1, 1, 1);
    // Degrees turned per metre travelled: a radius of 0.3 m gives 57.3 / 0.3 = 191.
    _motorbike.speedToFrontWheelRotateAngle = RADIANS_TO_DEGREES / front.y;
    _motorbike.speedToRearWheelRotateAngle = RADIANS_TO_DEGREES / rear.y;
}

void MotorbikeRig::PlacePoints(const Bounds& bounds) {
    const Vector3 front = _design.frontAxle(), middle(0, 0, front.z / 2);
    auto& box = *_root.gameObject().GetComponent<BoxCollider>();
    box.size = BODY_BOX_SECTION + Vector3(0, 0, bounds.size().z);
    // Half the height, so that the box stands on the ground.
    box.center = {0, box.size.y / 2, bounds.center().z};

    Place(Part("Bottom"), middle);
    Place(Part("Front"), {0, front.y, bounds.max.z});
    Place(Part("Front Axle"), front);
    Place(Part("Front Contact"), {0, 0, front.z});
    Place(Part("Rear Axle"), _design.rearAxle());
    Place(Part("Box Centre"), box.center);
    Place(Part("Audio"), middle + Vector3(0, 1, 0));
    // Translate adds to the position the rig gave the shadow, so this must run only once for an
    // object.
    Part("Shadow").Translate(middle);
    // The shared shadow mesh is stretched to fit: a wheel base of 1.54 m gives 1.54 / 1.4 = 1.1.
    Part("Shadow").setLocalScale({1, 1, front.z / MotorbikeEffects::SHADOW_WHEEL_BASE});
}

void MotorbikeRig::SeatRider() {
    const RidingPosition position(_design.cockpit);
    // The wrist's position is an offset from the rider's root, so the two are added. The left
    // wrist is its mirror image.
    const Placement wrist{position.root().position + position.rightWrist().position, position.rightWrist().rotation};
    Place(Part("Seat"), position.root().position, position.root().rotation);
    Place(Part("Right Wrist"), wrist.position, wrist.rotation);
    Place(Part("Left Wrist"), wrist.Mirrored().position, wrist.Mirrored().rotation);

    _motorbike.riderPosition = position.Presets(Stance().Solve(), Choreography::instance().stopped.Solve());
    _motorbike.gameObject().AddComponent<RiderSeat>().cockpit = _design.cockpit;
}

// Searches the whole tree under the model; if names repeat, the first one visited wins. Build
// catches the exception and reports it against the design.
Transform& MotorbikeRig::Part(std::string_view name) const {
    Transform* found = nullptr;
    _root.gameObject().VisitTree([&](GameObject& object) {
        if (!found && object.name == name) found = &object.transform();
    });
    if (!found) throw std::runtime_error("the rig has no part named " + std::string(name));
    return *found;
}

// The design shows the body pressed down by a rider, so what it carries stands that much higher in the template.
Matrix4 MotorbikeRig::ToPart(const Transform& part) const {
    const Vector3 rise =
        part.IsChildOf(Part("Body")) ? -MotorbikeController::SEAT_SUSPENSION_POSITION_OFFSET : Vector3();
    // Read from right to left: add the rise, go from the model to the world, then from the world
    // into the part.
    return glm::inverse(part.localToWorld()) * _root.localToWorld() * Compose(rise, {});
}

void MotorbikeRig::Place(Transform& part, const Vector3& position, const Quaternion& rotation) const {
    // The position is set relative to the parent, so a parent has to be in place before its
    // children. The rotation is taken from the model's, whatever the parent's own tilt.
    part.setLocalPosition(MultiplyPoint(ToPart(*part.parent()), position));
    part.setRotation(_root.rotation() * rotation);
}

}  // namespace vantrel
