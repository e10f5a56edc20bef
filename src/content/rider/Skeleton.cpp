/*
 * Keeps the rider's rig at rest and turns a pose's rotations into places in the rider's space.
 * Each bone is stored relative to its parent; its place in the rider's space is worked out on
 * demand and cached until that bone or an earlier one changes. After construction every change
 * goes through SetLocal, which is what keeps the cache true. Reach builds on these to solve a limb
 * of two bones for a wanted end.
 */
#include "content/rider/Skeleton.h"

#include <glm/gtc/quaternion.hpp>

namespace vantrel {

namespace {

struct Joint {
    const char* name;
    int parent;
    Vector3 position;  ///< Metres, in the parent's axes.
    Vector3 angles{0};
};

using B = Bones;

// Rows are looked up by bone number, and a parent has to stand above its children, because placing
// goes through the table once from top to bottom. Each half of the body's limbs is one unbroken
// block, which OppositeOf counts on.
const std::array<Joint, B::BIP_SIZE> RIG{{
    {"Bip", -1, {0, 0, 0}},
    {"Bip Pelvis", B::BIP, {0, 0, 0}},
    {"Bip Spine", B::BIP_PELVIS, {-0.07f, 0, 0}},
    {"Bip L Thigh", B::BIP_SPINE, {0.07f, 0, 0.09f}},
    {"Bip L Calf", B::BIP_L_THIGH, {-0.425f, 0, 0}},
    {"Bip L Foot", B::BIP_L_CALF, {-0.41f, 0, 0}},
    {"Bip L Toe0", B::BIP_L_FOOT, {-0.125f, -0.055f, 0}},
    {"Bip R Thigh", B::BIP_SPINE, {0.07f, 0, -0.09f}},
    {"Bip R Calf", B::BIP_R_THIGH, {-0.425f, 0, 0}},
    {"Bip R Foot", B::BIP_R_CALF, {-0.41f, 0, 0}},
    {"Bip R Toe0", B::BIP_R_FOOT, {-0.125f, -0.055f, 0}},
    {"Bip Spine1", B::BIP_SPINE, {-0.1f, 0, 0}},
    {"Bip Spine2", B::BIP_SPINE1, {-0.14f, 0, 0}},
    {"Bip Neck", B::BIP_SPINE2, {-0.2f, 0, 0}},
    {"Bip Head", B::BIP_NECK, {-0.075f, 0, 0}},
    {"Bip L Clavicle", B::BIP_SPINE2, {-0.145f, 0.005f, 0.03f}, {0, 90, 0}},
    {"Bip L UpperArm", B::BIP_L_CLAVICLE, {-0.155f, 0, 0}},
    {"Bip L Forearm", B::BIP_L_UPPERARM, {-0.295f, 0, 0}},
    {"Bip L Hand", B::BIP_L_FOREARM, {-0.265f, 0, 0}},
    {"Bip L Finger0", B::BIP_L_HAND, {-0.025f, 0.012f, -0.028f}, {0, -24, -42}},
    {"Bip L Finger01", B::BIP_L_FINGER0, {-0.048f, 0, 0}, {0, 35, 0}},
    {"Bip L Finger1", B::BIP_L_HAND, {-0.09f, 0, 0}, {0, 0, -65}},
    {"Bip L Finger11", B::BIP_L_FINGER1, {-0.045f, 0, 0}, {0, 0, -80}},
    {"Bip R Clavicle", B::BIP_SPINE2, {-0.145f, 0.005f, -0.03f}, {0, -90, 0}},
    {"Bip R UpperArm", B::BIP_R_CLAVICLE, {-0.155f, 0, 0}},
    {"Bip R Forearm", B::BIP_R_UPPERARM, {-0.295f, 0, 0}},
    {"Bip R Hand", B::BIP_R_FOREARM, {-0.265f, 0, 0}},
    {"Bip R Finger0", B::BIP_R_HAND, {-0.025f, 0.012f, 0.028f}, {0, 24, -42}},
    {"Bip R Finger01", B::BIP_R_FINGER0, {-0.048f, 0, 0}, {0, -35, 0}},
    {"Bip R Finger1", B::BIP_R_HAND, {-0.09f, 0, 0}, {0, 0, -65}},
    {"Bip R Finger11", B::BIP_R_FINGER1, {-0.045f, 0, 0}, {0, 0, -80}},
}};

/// The length of the bone before this one.
float LengthTo(int bone) {
    // Reads x alone, which is the whole length for a limb's joint and end, as their y and z are 0:
    // the calf's -0.425 makes a thigh of 0.425 m.
    return -RIG[bone].position.x;
}

}  // namespace

const Quaternion Skeleton::UPRIGHT = Along({0, 1, 0}, {-1, 0, 0});
const Quaternion Skeleton::LEVEL_FOOT = Along({0, 0, 1}, {1, 0, 0});
const Quaternion Skeleton::FLAT_HAND = Along({0, 0, 1}, {-1, 0, 0});

// A reflection is not a rotation, so the bone is rebuilt from its reflected direction and bending
// axis. The axis is also negated, since a mirror reverses the sense of a turn; otherwise a
// mirrored knee would bend the wrong way.
Placement Placement::Mirrored() const {
    const Vector3 reflect(-1, 1, 1);
    const Vector3 direction = rotation * Vector3(-1, 0, 0), axis = rotation * Vector3(0, 0, 1);
    return {position * reflect, Skeleton::Along(direction * reflect, -axis * reflect)};
}

Placement Placement::Toward(const Placement& other, float ratio) const {
    return {glm::mix(position, other.position, ratio), Nlerp(rotation, other.rotation, ratio)};
}

Skeleton::Skeleton() {
    static const auto REST = [] {
        std::array<Placement, BIP_SIZE> rest;
        for (int bone = 0; bone < BIP_SIZE; ++bone) rest[bone] = {RIG[bone].position, Euler(RIG[bone].angles)};
        return rest;
    }();
    _local = REST;
}

const char* Skeleton::NameOf(int bone) {
    return RIG[bone].name;
}

int Skeleton::ParentOf(int bone) {
    return RIG[bone].parent;
}

// Shifts by the distance between the blocks of the two sides. In the table's order the left leg
// starts at 3 and the right at 7, so the left calf, 4, gives 8, and 8 gives 4 again.
int Skeleton::OppositeOf(int bone) {
    constexpr int LEG = BIP_R_THIGH - BIP_L_THIGH, ARM = BIP_R_CLAVICLE - BIP_L_CLAVICLE;
    if (bone >= BIP_L_CLAVICLE) return bone + (bone < BIP_R_CLAVICLE ? ARM : -ARM);
    if (bone >= BIP_L_THIGH && bone <= BIP_R_TOE0) return bone + (bone < BIP_R_THIGH ? LEG : -LEG);
    return bone;
}

// The direction is kept exactly, while the axis is only squared up to it. Neither may be zero, nor
// may they be parallel, or normalizing gives NaN.
Quaternion Skeleton::Along(const Vector3& direction, const Vector3& axis) {
    const Vector3 x = -glm::normalize(direction);
    const Vector3 y = glm::normalize(glm::cross(axis, x));
    return glm::quat_cast(glm::mat3(x, y, glm::cross(x, y)));
}

// Though const, this writes the cache, so threads must not read one skeleton at the same time
// without a lock. The reference is into the cache and shows new values once the bone is placed
// again.
const Placement& Skeleton::operator[](int bone) const {
    for (; _placedCount <= bone; ++_placedCount) {
        const Placement& own = _local[_placedCount];
        const Placement parent = _placedCount == BIP ? Placement() : _placed[ParentOf(_placedCount)];
        _placed[_placedCount] = {parent.position + parent.rotation * own.position, parent.rotation * own.rotation};
    }
    return _placed[bone];
}

void Skeleton::SetLocal(int bone, const Placement& placement) {
    _local[bone] = placement;
    // Bones before this one cannot hang from it, so they stay valid. Changing bone 18 keeps 0 to
    // 17 and drops all from 18 on.
    _placedCount = std::min(_placedCount, bone);
}

void Skeleton::Bend(int bone, const Quaternion& rotation) {
    SetLocal(bone, {_local[bone].position, _local[bone].rotation * rotation});
}

// Takes a rotation in the rider's space. The parent must have its final rotation first, since
// turning it later carries this bone along. Not for the root, which has no parent to read.
void Skeleton::SetRotation(int bone, const Quaternion& rotation) {
    SetLocal(bone, {_local[bone].position, glm::normalize(Inverse((*this)[ParentOf(bone)].rotation) * rotation)});
}

void Skeleton::Place(int bone, const Placement& placement) {
    const Placement parent = (*this)[ParentOf(bone)];
    const Quaternion toParent = Inverse(parent.rotation);
    SetLocal(bone, {toParent * (placement.position - parent.position), toParent * placement.rotation});
}

void Skeleton::Reach(int limb, const Placement& end, const Vector3& pole) {
    constexpr float SHORTEST = 0.12f;
    const float upper = LengthTo(limb + 1), lower = LengthTo(limb + 2);
    const Vector3 toEnd = end.position - (*this)[limb].position;
    const Vector3 direction = Normalized(toEnd);
    const Vector3 axis = Normalized(glm::cross(pole, direction));
    if (axis == Vector3(0)) return;

    // The lower limit exceeds the difference of the two lengths and the upper one is below their
    // sum, so the triangle exists and the root below is never of a negative number.
    const float distance = std::clamp(glm::length(toEnd), SHORTEST, ReachOf(limb));
    // The law of cosines gives how far along the line to the end the joint lies. For a leg of
    // 0.425 and 0.41 m with the end 0.6 m away, that is 0.31 m along and 0.29 m aside, toward the
    // pole.
    const float along = (upper * upper - lower * lower + distance * distance) / (2 * distance);
    const Vector3 joint = direction * along + glm::cross(direction, axis) * std::sqrt(upper * upper - along * along);
    SetRotation(limb, Along(joint, axis));
    SetRotation(limb + 1, Along(direction * distance - joint, axis));
    // The end gets the rig's own offset back, undoing an earlier Place, and takes the wanted
    // rotation even when the position is out of reach.
    SetLocal(limb + 2, {RIG[limb + 2].position, Inverse((*this)[limb + 1].rotation) * end.rotation});
}

float Skeleton::ReachOf(int limb) {
    constexpr float ALL_BUT_STRAIGHT = 0.995f;
    return (LengthTo(limb + 1) + LengthTo(limb + 2)) * ALL_BUT_STRAIGHT;
}

BipFrame Skeleton::ToFrame() const {
    BipFrame frame;
    for (int bone = 0; bone < BIP_SIZE; ++bone) frame.bipDatas[bone] = {_local[bone].position, _local[bone].rotation};
    return frame;
}

}  // namespace vantrel
