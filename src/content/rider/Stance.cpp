/*
 * Turns a stance into a pose for the default cockpit. Solve poses the trunk first, then reaches
 * each arm and leg from where the trunk has put its first bone to the grip or peg, moved by the
 * stance's offsets. Limbs are worked out for the right side and reflected for the left. Mirrored
 * and Toward make new stances from old ones, which are solved in the same way.
 */
#include "content/rider/Stance.h"

#include "content/rider/RidingPosition.h"
#include "content/shapes/Piece.h"
#include "engine/assets/Fields.h"

namespace vantrel {

namespace {

const Vector3 REFLECT(-1, 1, 1);

// Goes from the root outward, because each SetRotation reads the parent's result. With a lean of
// 40 and a stance of zeros, the pelvis leans 23, the chest 54 and Spine1, 55% of the way between,
// about 40. Bip Spine is not set and follows the pelvis.
void PoseTrunk(Skeleton& skeleton, const Stance& stance, float lean) {
    // The back is rounded: the pelvis stands more upright than its mean lean, and the chest less.
    constexpr float PELVIS_LEAN = -17, CHEST_LEAN = 14, HEAD_LEAN = 6;
    const Quaternion pelvis = Euler(stance.pelvis + Vector3(lean + PELVIS_LEAN, 0, 0));
    const Quaternion chest = Euler(stance.chest + Vector3(lean + CHEST_LEAN, 0, 0));
    // The lean is left out here, so the head holds its angle however far the back leans.
    const Quaternion head = Euler(stance.head + Vector3(HEAD_LEAN, 0, 0));
    skeleton.SetLocal(Bones::BIP, {FromDrawing(stance.hips), {}});
    skeleton.SetRotation(Bones::BIP_PELVIS, pelvis * Skeleton::UPRIGHT);
    skeleton.SetRotation(Bones::BIP_SPINE1, Nlerp(pelvis, chest, 0.55f) * Skeleton::UPRIGHT);
    skeleton.SetRotation(Bones::BIP_SPINE2, chest * Skeleton::UPRIGHT);
    skeleton.SetRotation(Bones::BIP_NECK, Nlerp(chest, head, 0.5f) * Skeleton::UPRIGHT);
    skeleton.SetRotation(Bones::BIP_HEAD, head * Skeleton::UPRIGHT);
}

void PoseArm(Skeleton& skeleton, int arm, const Stance::Side& side, const Placement& grip) {
    constexpr float OPEN_KNUCKLE = 58, OPEN_FINGER = 70;
    const Placement hand{grip.position + FromDrawing(side.hand), Euler(side.wrist) * grip.rotation};
    // A direction for the elbow, not a place, so it is passed to Reach as it is.
    const Vector3 elbow = Vector3(0.42f, -0.5f, -0.42f) + FromDrawing({0, side.elbow, 0});
    const bool left = arm == Bones::BIP_L_UPPERARM;
    skeleton.Reach(arm, left ? hand.Mirrored() : hand, left ? elbow * REFLECT : elbow);

    const int knuckle = left ? Bones::BIP_L_FINGER1 : Bones::BIP_R_FINGER1;
    // At rest the rig's finger is curled by -65 and -80 degrees. Fully open leaves -7 and -10.
    // Bend adds to the present rotation, so this suits a fresh skeleton only.
    skeleton.Bend(knuckle, Euler(0, 0, OPEN_KNUCKLE * side.open));
    skeleton.Bend(knuckle + 1, Euler(0, 0, OPEN_FINGER * side.open));
}

void PoseLeg(Skeleton& skeleton, int leg, const Stance::Side& side, const Placement& peg) {
    const Placement sole{peg.position + FromDrawing(side.foot), Euler(side.ankle) * peg.rotation};
    const Placement ankle = RidingPosition::AnkleOver(sole);
    // A place for the knee in the rider's space. The thigh's position is subtracted below to make
    // a direction of it, which needs the trunk to be posed already.
    const Vector3 knee = Vector3(0.29f, -0.15f, 0.37f) + FromDrawing({0, 0, side.knee});
    const bool left = leg == Bones::BIP_L_THIGH;
    skeleton.Reach(leg, left ? ankle.Mirrored() : ankle, (left ? knee * REFLECT : knee) - skeleton[leg].position);
    skeleton.Bend(left ? Bones::BIP_L_TOE0 : Bones::BIP_R_TOE0, Euler(0, 0, -side.toes));
}

}  // namespace

void Stance::Side::Describe(Fields& fields) {
    fields.Add("hand", hand);
    fields.Add("wrist", wrist);
    fields.Add("foot", foot);
    fields.Add("ankle", ankle);
    fields.Add("toes", toes);
    fields.Add("knee", knee);
    fields.Add("elbow", elbow);
    fields.Add("open", open);
}

// The values stand in the order of the fields, and one left out would silently take its default,
// so a new field must be added here too. Angles blend as plain numbers: halfway from 170 to -170
// is 0, not 180.
Stance::Side Stance::Side::Toward(const Side& other, float ratio) const {
    return {glm::mix(hand, other.hand, ratio),   glm::mix(wrist, other.wrist, ratio), glm::mix(foot, other.foot, ratio),
            glm::mix(ankle, other.ankle, ratio), glm::mix(toes, other.toes, ratio),   glm::mix(knee, other.knee, ratio),
            glm::mix(elbow, other.elbow, ratio), glm::mix(open, other.open, ratio)};
}

void Stance::Describe(Fields& fields) {
    fields.Add("hips", hips);
    fields.Add("pelvis", pelvis);
    fields.Add("chest", chest);
    fields.Add("head", head);
    fields.Add("left", left);
    fields.Add("right", right);
}

// Leaning about x is the same in a mirror, while turns about y and z reverse. The sides just
// change places, as both are written as if for the right.
Stance Stance::Mirrored() const {
    const Vector3 turnedBack(1, -1, -1);
    return {hips * Vector3(1, 1, -1), pelvis * turnedBack, chest * turnedBack, head * turnedBack, right, left};
}

Stance Stance::Toward(const Stance& other, float ratio) const {
    return {glm::mix(hips, other.hips, ratio),   glm::mix(pelvis, other.pelvis, ratio),
            glm::mix(chest, other.chest, ratio), glm::mix(head, other.head, ratio),
            left.Toward(other.left, ratio),      right.Toward(other.right, ratio)};
}

Skeleton Stance::Solve() const {
    const RidingPosition& usual = RidingPosition::usual();
    Skeleton skeleton;
    PoseTrunk(skeleton, *this, Cockpit().lean);
    for (int side = 0; side < 2; ++side) {
        PoseArm(skeleton, Skeleton::ARMS[side], side == 0 ? left : right, usual.rightWrist());
        PoseLeg(skeleton, Skeleton::LEGS[side], side == 0 ? left : right, usual.rightSole());
    }
    return skeleton;
}

}  // namespace vantrel
