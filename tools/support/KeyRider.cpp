#include "support/KeyRider.h"

#include "engine/input/Input.h"
#include "foundation/tools/Vector3Tool.h"
#include "race/RaceMath.h"
#include "race/flow/InGameManager.h"
#include "race/motorbike/MotorbikeController.h"
#include "race/motorbike/MotorbikeModel.h"
#include "race/road/RoadData.h"

namespace vantrel {

namespace {

constexpr int MIDDLE_LANE = 1;
constexpr float KPH_PER_METRE_A_SECOND = 3.6f;

Vector3 RoadAhead(RoadData& road, const MotorbikeController& motorbike, float metres) {
    road.drivingIndex = MIDDLE_LANE;
    return Flat(road.GetDrivingPoint(motorbike.roadDistanceFromLine + metres, 0, motorbike.roadLineIndex));
}

/// The share of full steering that leads to the road some way ahead.
float SteeringWanted(RoadData& road, const MotorbikeController& motorbike) {
    constexpr float LOOK_TIME = 0.7f;
    const Transform& root = *motorbike.model->root;
    const float reach = std::max(10.0f, motorbike.speed.now_ms * LOOK_TIME);
    const Vector3 toRoad = RoadAhead(road, motorbike, reach) - Flat(root.position());
    const float angle = Vector3Tool::AngleSigned(Flat(root.forward()), toRoad, Vector3Tool::up) * DEGREES_TO_RADIANS;
    const float speed = std::max(motorbike.speed.now, 40.0f);
    const float tightestRadius = motorbike.wheelBase * speed * speed / (PI / 4 * motorbike.totalCurveResistance());
    return 2 * std::sin(angle) / reach * tightestRadius;
}

/// Whether any bend within the braking distance is too tight for the present speed.
bool MustBrake(RoadData& road, const MotorbikeController& motorbike) {
    constexpr float SPAN = 20;  // metres
    const float speed = motorbike.speed.now;
    const float slowing = 2 * KPH_PER_METRE_A_SECOND * motorbike.TotalBrakeTorque(speed) * 0.8f;
    for (float distance = 0; distance < speed * speed / slowing; distance += SPAN / 2) {
        const Vector3 middle = RoadAhead(road, motorbike, distance + SPAN);
        const float turn = Angle(middle - RoadAhead(road, motorbike, distance),
                                 RoadAhead(road, motorbike, distance + 2 * SPAN) - middle);
        const float radius = SPAN / std::max(turn * DEGREES_TO_RADIANS, 1e-3f);
        const float cornerSpeedSquared = radius * PI / 4 * motorbike.totalCurveResistance() / motorbike.wheelBase;
        if (speed * speed > cornerSpeedSquared + slowing * distance) return true;
    }
    return false;
}

}  // namespace

// He steers by how far he has the keys pressed, which he knows, and not by the bars, which follow a moment later.
// Running wide of what even full lock can reach, he brakes, as anyone would before the wall.
void KeyRider::Look(const InGameManager& race) {
    constexpr float SLACK = 0.06f;
    constexpr float OUT_OF_REACH = 1.5f;  // Of full steering.
    const MotorbikeController& motorbike = *race.userLink->motorbike;
    const float wanted = SteeringWanted(*race.roadData, motorbike);
    const bool brakes = MustBrake(*race.roadData, motorbike) || std::abs(wanted) > OUT_OF_REACH;
    const float pressed = motorbike.handle.target;
    InputFeed::SetKey(Key::Left, wanted < std::min(pressed, -SLACK));
    InputFeed::SetKey(Key::Right, wanted > std::max(pressed, SLACK));
    InputFeed::SetKey(Key::Down, brakes);
    InputFeed::SetKey(Key::Up, !brakes);
}

void KeyRider::LetGo() {
    for (const Key key : {Key::Left, Key::Right, Key::Up, Key::Down}) InputFeed::SetKey(key, false);
}

void RideByKeys(TrialRace& race) {
    while (!race.isOver()) {
        KeyRider::Look(race.manager());
        for (int frame = 0; frame < KeyRider::FRAMES_PER_LOOK; ++frame) race.Step();
    }
}

}  // namespace vantrel
