#pragma once

// A pose of the rider's 31 bones, apart from any scene. Its space has the origin between the hips of a rider at rest.
// A bone runs along its negative x axis and bends about z. The spine's y axis points forward, a limb's toward the
// outside of its knee or elbow, a foot's up and a hand's out of the palm.

#include <array>
#include <string>

#include "race/motion/BipMotion.h"

namespace vantrel {

struct Placement {
    Vector3 position;
    Quaternion rotation;

    /// The same for the other side of the body.
    Placement Mirrored() const;
    Placement Toward(const Placement& other, float ratio) const;
};

class Skeleton : public Bones {
public:
    /// The first bones of the limbs; the next two of each are its joint and its end.
    static constexpr std::array LEGS{BIP_L_THIGH, BIP_R_THIGH};
    static constexpr std::array ARMS{BIP_L_UPPERARM, BIP_R_UPPERARM};

    /// The rotations of an upright spine, of a level foot and of a hand held out flat.
    static const Quaternion UPRIGHT, LEVEL_FOOT, FLAT_HAND;

    /// The rig at rest.
    Skeleton();

    static const char* NameOf(int bone);
    /// -1 for the root.
    static int ParentOf(int bone);
    /// The same bone on the other side; a bone of the trunk is its own.
    static int OppositeOf(int bone);
    /// The rotation of a bone that runs along `direction` and bends about `axis`.
    static Quaternion Along(const Vector3& direction, const Vector3& axis);

    const Placement& local(int bone) const { return _local[bone]; }
    const Placement& operator[](int bone) const;

    void SetLocal(int bone, const Placement& placement);
    /// Turns a bone about its own axes.
    void Bend(int bone, const Quaternion& rotation);
    void SetRotation(int bone, const Quaternion& rotation);
    /// Puts a bone anywhere, even away from the end of its parent.
    void Place(int bone, const Placement& placement);

    /// Bends a limb so that its end takes the placement, or comes as near as it can, with its joint toward `pole`.
    void Reach(int limb, const Placement& end, const Vector3& pole);
    /// Metres from a limb's first bone to its end when it is all but straight.
    static float ReachOf(int limb);

    BipFrame ToFrame() const;

private:
    std::array<Placement, BIP_SIZE> _local;
    mutable std::array<Placement, BIP_SIZE> _placed;
    mutable int _placedCount = 0;  ///< The bones before it are up to date in `_placed`.
};

}  // namespace vantrel
