#pragma once

// Recorded key poses of the rider's rig: a motion is a row of frames, and a frame holds one local pose for each of
// the 31 bones, in the order of `Bones`.

#include <array>
#include <string>
#include <vector>

#include "engine/math/Math.h"

namespace vantrel {

class Fields;

/// The rig's transforms whose names begin with "Bip", depth first.
struct Bones {
    // clang-format off
    enum Bone {
        BIP, BIP_PELVIS, BIP_SPINE,
        BIP_L_THIGH, BIP_L_CALF, BIP_L_FOOT, BIP_L_TOE0,
        BIP_R_THIGH, BIP_R_CALF, BIP_R_FOOT, BIP_R_TOE0,
        BIP_SPINE1, BIP_SPINE2, BIP_NECK, BIP_HEAD,
        BIP_L_CLAVICLE, BIP_L_UPPERARM, BIP_L_FOREARM, BIP_L_HAND,
        BIP_L_FINGER0, BIP_L_FINGER01, BIP_L_FINGER1, BIP_L_FINGER11,
        BIP_R_CLAVICLE, BIP_R_UPPERARM, BIP_R_FOREARM, BIP_R_HAND,
        BIP_R_FINGER0, BIP_R_FINGER01, BIP_R_FINGER1, BIP_R_FINGER11,
        BIP_SIZE
    };
    // clang-format on
};

class BipData {
public:
    BipData() = default;
    BipData(const Vector3& localPosition, const Quaternion& localRotation);

    void Describe(Fields& fields);

    /// Degrees. Setting angles that differ from the last ones also sets `rotation`.
    const Vector3& eulerAngles() const { return _eulerAngles; }
    void setEulerAngles(const Vector3& degrees);
    void EulerAngles(float x, float y, float z) { setEulerAngles({x, y, z}); }

    float eulerAnglesX() const { return _eulerAngles.x; }
    float eulerAnglesY() const { return _eulerAngles.y; }
    float eulerAnglesZ() const { return _eulerAngles.z; }
    void setEulerAnglesX(float x) { EulerAngles(x, _eulerAngles.y, _eulerAngles.z); }
    void setEulerAnglesY(float y) { EulerAngles(_eulerAngles.x, y, _eulerAngles.z); }
    void setEulerAnglesZ(float z) { EulerAngles(_eulerAngles.x, _eulerAngles.y, z); }

    Vector3 position;
    Quaternion rotation;

private:
    Vector3 _eulerAngles;
};

struct BipFrame {
    std::array<BipData, Bones::BIP_SIZE> bipDatas;

    void Describe(Fields& fields);
};

struct BipMotion {
    BipMotion() = default;
    BipMotion(std::string motionName, int frameCount) : name(std::move(motionName)), bipFrames(frameCount) {}

    void Describe(Fields& fields);

    std::string name;
    std::vector<BipFrame> bipFrames;
};

}  // namespace vantrel
