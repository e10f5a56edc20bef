#include "content/rider/RidingPosition.h"

#include <algorithm>
#include <cmath>

#include "content/rider/Choreography.h"
#include "content/shapes/Piece.h"

namespace vantrel {

namespace {

constexpr float HIPS_ABOVE_SEAT = 0.095f;
/// Shares of the extra lean: the root takes most, and each of the two spine joints half of the rest.
constexpr float ROOT_SHARE = 0.7f;
constexpr float SPINE_SHARE = 0.22f;
/// In the axes of the foot.
const Vector3 ANKLE_TO_SOLE(-0.115f, -0.085f, 0);

using Ends = std::array<Placement, 2>;

Placement OnSide(int side, const Placement& right) {
    return side == 0 ? right.Mirrored() : right;
}

/// 1 for a hand or foot on its usual place, falling to 0 as it leaves.
float Hold(const Placement& end, const Placement& usual) {
    constexpr float NEAR = 0.04f, AWAY = 0.3f;
    return 1 - glm::smoothstep(NEAR, AWAY, glm::distance(end.position, usual.position));
}

/// The end as it would be if its usual place were the new one.
Placement Carried(const Placement& end, const Placement& usual, const Placement& place) {
    return {end.position - usual.position + place.position, place.rotation * Inverse(usual.rotation) * end.rotation};
}

/// Toward the outside of the knee or elbow.
Vector3 PoleOf(const Skeleton& pose, int limb) {
    return pose[limb].rotation * Vector3(0, 1, 0) + pose[limb + 1].rotation * Vector3(0, 1, 0);
}

/// Turns a bone of the trunk so that the shoulder makes up a share of what the arm lacks to reach the point.
void LeanToward(Skeleton& pose, int bone, int arm, const Vector3& point, float share) {
    constexpr float COMFORT = 0.975f;
    const Vector3 toPoint = point - pose[arm].position;
    const float lack = glm::length(toPoint) - Skeleton::ReachOf(arm) * COMFORT;
    if (lack <= 0) return;
    const Vector3 shoulder = pose[arm].position - pose[bone].position;
    pose.SetRotation(bone,
                     FromToRotation(shoulder, shoulder + Normalized(toPoint) * lack * share) * pose[bone].rotation);
}

void ReachWithBothArms(Skeleton& pose, const Ends& hands) {
    constexpr int PASSES = 4;
    const Quaternion gaze = pose[Bones::BIP_HEAD].rotation;
    for (int pass = 0; pass < PASSES; ++pass) {
        for (int side = 0; side < 2; ++side) {
            const int arm = Skeleton::ARMS[side];
            LeanToward(pose, Skeleton::ParentOf(arm), arm, hands[side].position, 0.25f);
            LeanToward(pose, Bones::BIP_SPINE1, arm, hands[side].position, 0.9f);
        }
    }
    pose.SetRotation(Bones::BIP_HEAD, gaze);
    for (int side = 0; side < 2; ++side)
        pose.Reach(Skeleton::ARMS[side], hands[side], PoleOf(pose, Skeleton::ARMS[side]));
}

/// The Euler angles, each in -180..180, that take a bone from one pose to the other.
Vector3 Offset(const Skeleton& from, const Skeleton& to, int bone) {
    const Vector3 angles = EulerAngles(Inverse(from.local(bone).rotation) * to.local(bone).rotation);
    return angles - glm::round(angles / 360.0f) * 360.0f;
}

}  // namespace

RidingPosition::RidingPosition(const Cockpit& cockpit) : _extraLean(cockpit.lean - Cockpit().lean) {
    constexpr float TOES_DOWN = 22, TOES_UP_PER_METRE = 70, TOES_OUT = 10;
    // A rider sitting up, as on a cruiser or a scooter, leans with the motorbike and hardly moves off the seat; one
    // tucked in behind a fairing hangs off all the way.
    constexpr float UPRIGHT = 10, LEAST_HANGING_OFF = 0.25f;
    _hangingOff = std::clamp((cockpit.lean - UPRIGHT) / (Cockpit().lean - UPRIGHT), LEAST_HANGING_OFF, 1.0f);
    _root = {FromDrawing(cockpit.seat) + Vector3(0, HIPS_ABOVE_SEAT, 0), Euler(_extraLean * ROOT_SHARE, 0, 0)};

    _wrist.rotation = cockpit.gripRotation() * Euler(14, 0, 0) * Skeleton::FLAT_HAND;
    _wrist.position = FromDrawing(cockpit.grip) - _root.position - _wrist.rotation * WRIST_TO_GRIP;

    // The further forward the pegs are, the higher the toes point.
    _sole.position = FromDrawing(cockpit.peg) - _root.position;
    const float pitch = cockpit.floorboard ? 0 : TOES_DOWN - _sole.position.z * TOES_UP_PER_METRE;
    _sole.rotation = Euler(pitch, TOES_OUT, 0) * Skeleton::LEVEL_FOOT;
}

const RidingPosition& RidingPosition::usual() {
    static const RidingPosition position{Cockpit()};
    return position;
}

Placement RidingPosition::AnkleOver(const Placement& sole) {
    return {sole.position - sole.rotation * ANKLE_TO_SOLE, sole.rotation};
}

Placement RidingPosition::TurnedOnGrip(const Placement& wrist, const Placement& hand) {
    const Quaternion turn = Inverse(wrist.rotation) * hand.rotation;
    return {wrist.position + wrist.rotation * (WRIST_TO_GRIP - turn * WRIST_TO_GRIP), hand.rotation};
}

RiderPosition RidingPosition::Presets(const Skeleton& riding, const Skeleton& stopped) const {
    Skeleton fitted = riding, fittedStop = stopped;
    FitClip(fitted);
    FitClip(fittedStop);
    return {Offset(riding, fitted, Bones::BIP_SPINE1),       Offset(riding, fitted, Bones::BIP_SPINE2),
            Offset(riding, fitted, Bones::BIP_L_UPPERARM),   Offset(riding, fitted, Bones::BIP_L_FOREARM),
            Offset(riding, fitted, Bones::BIP_R_UPPERARM),   Offset(riding, fitted, Bones::BIP_R_FOREARM),
            Offset(riding, fitted, Bones::BIP_L_THIGH),      Offset(riding, fitted, Bones::BIP_L_CALF),
            Offset(riding, fitted, Bones::BIP_R_THIGH),      Offset(riding, fitted, Bones::BIP_R_CALF),
            Offset(stopped, fittedStop, Bones::BIP_R_THIGH), Offset(stopped, fittedStop, Bones::BIP_R_CALF)};
}

void RidingPosition::FitClip(Skeleton& pose, const Vector3& rise) const {
    Ends hands{pose[Bones::BIP_L_HAND], pose[Bones::BIP_R_HAND]};
    for (const int bone : {Bones::BIP_SPINE1, Bones::BIP_SPINE2})
        pose.Bend(bone, Euler(0, 0, -_extraLean * SPINE_SHARE));
    for (int side = 0; side < 2; ++side) {
        const Placement usualGrip = OnSide(side, usual()._wrist);
        Placement held = InRootAxes(Carried(hands[side], usualGrip, OnSide(side, _wrist)));
        held.position += rise;
        hands[side] = pose[Skeleton::ARMS[side] + 2].Toward(held, Hold(hands[side], usualGrip));
    }
    LevelHead(pose);
    ReachWithBothArms(pose, hands);
    FitLegs(pose, rise);
}

void RidingPosition::FitRace(Skeleton& pose, const RiderPosition& presets, float legUp) const {
    const Ends hands{pose[Bones::BIP_L_HAND], pose[Bones::BIP_R_HAND]};
    StayOnSeat(pose);
    LevelHead(pose);
    ReachWithBothArms(pose, hands);
    pose.Place(Bones::BIP_L_HAND, hands[0]);
    pose.Place(Bones::BIP_R_HAND, hands[1]);

    // The presets are only exact while the rider sits in the middle, so the legs are fitted anew without them.
    pose.Bend(Bones::BIP_L_THIGH, Inverse(Euler(presets.BIP_L_THIGH)));
    pose.Bend(Bones::BIP_L_CALF, Inverse(Euler(presets.BIP_L_CALF)));
    pose.Bend(Bones::BIP_R_THIGH, Inverse(Euler(glm::mix(presets.BIP_STOP_R_THIGH, presets.BIP_R_THIGH, legUp))));
    pose.Bend(Bones::BIP_R_CALF, Inverse(Euler(glm::mix(presets.BIP_STOP_R_CALF, presets.BIP_R_CALF, legUp))));
    FitLegs(pose, {});
}

Placement RidingPosition::InRootAxes(const Placement& placement) const {
    const Quaternion untilt = Inverse(_root.rotation);
    return {untilt * placement.position, untilt * placement.rotation};
}

void RidingPosition::LevelHead(Skeleton& pose) const {
    const Quaternion halfBack = Euler(-_extraLean * (ROOT_SHARE + 2 * SPINE_SHARE) / 2, 0, 0);
    for (const int bone : {Bones::BIP_NECK, Bones::BIP_HEAD}) pose.SetRotation(bone, halfBack * pose[bone].rotation);
}

void RidingPosition::StayOnSeat(Skeleton& pose) const {
    if (_hangingOff == 1) return;
    // How far the pose has him off the seat, from 0 in the middle to 1 at full steering.
    const float middle = Skeleton().local(Bones::BIP).position.x;
    const float full = FromDrawing(Choreography::instance().hangingOff.hips).x - middle;
    Placement hips = pose.local(Bones::BIP);
    const float off = Clamp01(std::abs((hips.position.x - middle) / full));
    if (off == 0) return;

    const Ends feet{pose[Bones::BIP_L_FOOT], pose[Bones::BIP_R_FOOT]};
    hips.position.x = glm::mix(middle, hips.position.x, _hangingOff);
    pose.SetLocal(Bones::BIP, hips);
    // The back still leans into the bend, if less than it would off the seat.
    const Vector3 back = pose[Bones::BIP_NECK].position - pose[Bones::BIP].position;
    const float across = std::hypot(back.x, back.y);
    const float roll = std::atan2(back.x, back.y) * glm::mix(1.0f, glm::mix(0.5f, 1.0f, _hangingOff), off);
    const Vector3 upright(across * std::sin(roll), across * std::cos(roll), back.z);
    pose.SetRotation(Bones::BIP_PELVIS, FromToRotation(back, upright) * pose[Bones::BIP_PELVIS].rotation);
    for (int side = 0; side < 2; ++side) {
        const int leg = Skeleton::LEGS[side];
        pose.Reach(leg, feet[side], PoleOf(pose, leg));
    }
}

void RidingPosition::FitLegs(Skeleton& pose, const Vector3& rise) const {
    const Vector3 groundRise(0, usual()._root.position.y - _root.position.y, 0);
    for (int side = 0; side < 2; ++side) {
        const int leg = Skeleton::LEGS[side];
        const Placement ankle = pose[leg + 2];
        const Placement usualPeg = OnSide(side, AnkleOver(usual()._sole));
        Placement held = Carried(ankle, usualPeg, OnSide(side, AnkleOver(_sole)));
        held.position += _root.rotation * rise;
        const Placement free{ankle.position + groundRise, ankle.rotation};
        const Placement target = free.Toward(held, Hold(ankle, usualPeg));

        // The knee swings forward or back with the foot.
        const Vector3 hip = pose[leg].position;
        const Vector3 pole = FromToRotation(ankle.position - hip, target.position - hip) * PoleOf(pose, leg);
        pose.Reach(leg, InRootAxes(target), Inverse(_root.rotation) * pole);
    }
}

}  // namespace vantrel
