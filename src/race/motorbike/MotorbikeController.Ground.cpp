/*
 * Sets the motorbike down at the start, then in each step finds the ground under both wheels, lets
 * the motorbike fall and fits it to the slope. GroundProcess keeps the order: the rays fill the
 * ground points and `wheelOnGround`, Fall may move the root and change `wheelOnGround`, and
 * AlignWithGround settles the root by both. The model's root stands for the bottom of the rear
 * wheel throughout.
 */
#include "race/motorbike/MotorbikeController.h"
#include "data/GameEnvironment.h"
#include "foundation/tools/SingleTool.h"
#include "race/RaceMath.h"
#include "race/motorbike/MotorbikeModel.h"

namespace vantrel {
namespace {

constexpr Vector3 DOWN{0, -1, 0};

/// Looks straight down from above a wheel. Ground beyond the ray's own length serves only the shadow.
bool CastWheelRay(Vector3Raycast& ray, const Vector3& wheelBottom, float bodyHeight, LayerMask ground) {
    const GameEnvironment& environment = GameEnvironment::instance();
    // `ray.now` still holds the wheel's position from the step before, so this must precede the
    // next line. Starting above the higher of the two keeps the start over ground that the wheel
    // sank into during one step.
    ray.before = {wheelBottom.x, std::max(ray.now.y, wheelBottom.y) + bodyHeight, wheelBottom.z};
    ray.now = wheelBottom;
    ray.direction = DOWN;
    // This is the reach within which a wheel counts as down. With a body height of 1, gaps of 0.1
    // in all and a level ride it is 1.1: ground at 1.05 carries the wheel, ground at 1.5 does not.
    ray.distance =
        ray.before.y - ray.now.y + environment.physicsRaycastGap + environment.motorbike.physicsRaycastGroundCheckGap;
    return ray.Raycast(environment.shadowDepth, ground);
}

void SetGround(Vector3Raycast& ray, float height, const Vector3& normal) {
    ray.hit.point = {ray.now.x, height, ray.now.z};
    ray.hit.normal = normal;
}

bool IsDown(const Vector3Raycast& ray) {
    return ray.hited && ray.hit.distance <= ray.distance;
}

float HeightAboveGround(const Vector3Raycast& ray) {
    return ray.now.y - ray.hit.point.y;
}

RoadType RoadOf(const Vector3Raycast& ray) {
    return ray.hit.collider ? Layers::ToRoadType(ray.hit.collider->gameObject().layer()) : RoadType::None;
}

}  // namespace

void MotorbikeController::PlaceOnGround() {
    const auto drop = [&](Vector3Raycast& ray, const Vector3& wheelBottom) {
        ray.before = {wheelBottom.x, INIT_HEIGHT_POSITION, wheelBottom.z};
        ray.direction = DOWN;
        // Twice the start height takes the ray as far below zero as it began above it.
        ray.distance = 2 * INIT_HEIGHT_POSITION;
        ray.now = ray.Raycast(groundLayerMask) ? ray.hit.point : wheelBottom;
    };
    drop(v.g_v3rFrontWheel, model->position.frontWheelBottom->position());
    drop(v.g_v3rRearWheel, model->root->localPosition());

    const Vector3& rear = v.g_v3rRearWheel.now;
    // The lower ground wins: a front at 1.2 and a rear at 1.5 put the root at 1.2.
    model->root->setLocalPosition({rear.x, std::min(rear.y, v.g_v3rFrontWheel.now.y), rear.z});
    v.f_v3rForward.now = model->position.front->position();
}

void MotorbikeController::GroundProcess() {
    CastWheelRays();
    if (wheelOnGround == BothWheels) {
        // After a landing inside Fall the fall speed stays until the rays of a later step find
        // both wheels down.
        gravity = 0;
    } else {
        Fall();
    }
    AlignWithGround();
}

void MotorbikeController::CastWheelRays() {
    Vector3Raycast& front = v.g_v3rFrontWheel;
    Vector3Raycast& rear = v.g_v3rRearWheel;
    CastWheelRay(front, model->position.frontWheelBottom->position(), bodyHeight, groundLayerMask);
    CastWheelRay(rear, model->root->localPosition(), bodyHeight, groundLayerMask);
    wheelOnGround = (IsDown(front) ? FrontWheel : NoWheel) | (IsDown(rear) ? RearWheel : NoWheel);

    // A wheel with no ground under it borrows the other's, or invents some far below.
    for (Vector3Raycast* ray : {&front, &rear}) {
        // SetGround leaves `hited` alone, so the second pass cannot take borrowed or invented
        // ground for found ground.
        const Vector3Raycast& found = ray->hited ? *ray : ray == &front ? rear : front;
        if (found.hited) {
            SetGround(*ray, found.hit.point.y, found.hit.normal);
        } else {
            SetGround(*ray, ray->now.y - GameEnvironment::instance().shadowDepth, -DOWN);
        }
    }
}

void MotorbikeController::Fall() {
    const GameEnvironment& environment = GameEnvironment::instance();
    const float pull = environment.gravityAcceleration * v.deltaTime;
    // `gravity` holds the speed of the fall, not the acceleration. At 10 and steps of 0.02 s it
    // grows by 0.2, and the first drop is 0.004.
    gravity += pull;
    suspensionHeightForce += environment.GravityToMotorbikeSuspensionHeightForce(pull, speed.now);

    Transform& root = *model->root;
    const float fall = gravity * v.deltaTime;
    float frontHeight = HeightAboveGround(v.g_v3rFrontWheel);
    float rearHeight = HeightAboveGround(v.g_v3rRearWheel);

    if (wheelOnGround == NoWheel) {
        wheelOnGround = (fall >= frontHeight ? FrontWheel : NoWheel) | (fall >= rearHeight ? RearWheel : NoWheel);
        // The first wheel to land uses up part of the gap of the other. With gaps of 0.1 and 0.4
        // and a fall of 0.2, the front lands and the rear has 0.3 left, so the motorbike tips over
        // the front wheel.
        if (wheelOnGround == FrontWheel) rearHeight -= frontHeight;
        if (wheelOnGround == RearWheel) frontHeight -= rearHeight;
    }

    if (wheelOnGround == NoWheel) {
        Vector3 angles = root.localEulerAngles();
        // The angle is brought into the half-turn range first, so that a slightly negative pitch
        // does not ease the long way round.
        angles.x = SingleTool::LerpValue(SingleTool::To180Angle(angles.x), environment.motorbike.xAngleOnFly,
                                         environment.motorbike.xAngleOnFlyFade * v.deltaTime);
        root.setLocalEulerAngles(angles);
        root.Translate(DOWN * fall, Space::World);
    } else if (wheelOnGround == FrontWheel && fall < rearHeight) {
        root.RotateAround(v.g_v3rFrontWheel.now, v.g_right_y_zero, -gravityToAngle * fall);
    } else if (wheelOnGround == RearWheel && fall < frontHeight) {
        root.RotateAround(root.localPosition(), v.g_right_y_zero, gravityToAngle * fall);
    } else {
        // The drop covers the gap that is left; AlignWithGround then puts the root on the ground.
        wheelOnGround = BothWheels;
    }
}

void MotorbikeController::AlignWithGround() {
    Transform& root = *model->root;
    const Vector3Raycast& front = v.g_v3rFrontWheel;
    const Vector3Raycast& rear = v.g_v3rRearWheel;

    const Vector3 heading = root.forward();
    const Vector3 groundUp = Normalized(front.hit.normal + rear.hit.normal);
    const float slope = Normalized(front.hit.point - rear.hit.point).y;
    // The heading keeps its course over the ground and takes only its climb from the line between
    // the two contact points.
    const Vector3 groundForward = Normalized(Vector3(heading.x, slope, heading.z));
    const Vector3 groundRight = glm::cross(groundUp, groundForward);
    // Fall turns about this axis in the next step, since it runs before this method.
    v.g_right_y_zero = FlatDirection(root.right());

    const float camber = Angle(v.g_right_y_zero, groundRight);
    // The angle has no sign of its own; ground that drops to the right makes it negative.
    v.g_shadowZAngle = groundRight.y <= 0 ? -camber : camber;
    v.g_shadowDepth = rear.hit.point.y + GameEnvironment::instance().shadowHeight;
    v.g_shadowForward = groundForward;

    const bool flying = wheelOnGround == NoWheel;
    v.m_translateForwardTarget = flying ? heading : groundForward;
    v.m_translateUpTarget = flying ? root.up() : groundUp;
    road = flying ? RoadType::None : RoadOf(wheelOnGround & FrontWheel ? front : rear);

    // The root belongs to the rear wheel, so a landing on the front wheel has to add the offset
    // between the wheels.
    if (wheelOnGround == FrontWheel) root.setLocalPosition(front.hit.point + (rear.now - front.now));
    if (wheelOnGround & RearWheel) root.setLocalPosition(rear.hit.point);
    // With one wheel down the slope must not be applied, or it would wipe out the tipping done by
    // Fall.
    if (wheelOnGround == BothWheels) root.setForward(groundForward);
}

}  // namespace vantrel
