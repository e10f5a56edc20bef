#pragma once

// The rider's skin: a few limbs, each a row of rings about the bones, as "Models/Rider/Body" describes them.
// Each limb has a rectangle of the suit's texture, with the angle round it across and its rings from the bottom up.

#include <memory>
#include <string>
#include <vector>

#include "content/rider/Skeleton.h"
#include "content/shapes/Detail.h"

namespace vantrel {

class Mesh;
class Node;

class RiderBody {
public:
    /// A bone by its name without "Bip ".
    struct BoneName {
        int index = -1;

        void Read(const Node& node);
    };

    /// Lengths are centimetres.
    struct Ring {
        BoneName bone;
        BoneName blend;      ///< A second bone that moves it as much.
        bool joint = false;  ///< It lies on a knee or an elbow, between `blend` and `bone`.
        float at = 0;        ///< Along the bone.
        Vector2 size;        ///< Radii: sideways, and along the bone's y axis.
        Vector2 shift;       ///< To the right, and along the bone's y axis.
        int from = 0;        ///< The finest detail level that has it.
        int upTo = 1;        ///< The coarsest detail level that has it.

        void Describe(Fields& fields);
    };

    /// One on the right side's bones is made for the left too. Its angles start on the bone's y axis and go outward.
    struct Limb {
        std::string name;
        Rect area;
        std::array<int, Detail::LEVELS> sides{};  ///< At each detail level; 0 leaves it out.
        std::vector<Ring> rings;

        void Describe(Fields& fields);
        bool paired() const { return Skeleton::OppositeOf(rings[0].bone.index) != rings[0].bone.index; }
    };

    static const RiderBody& instance();

    void Describe(Fields& fields);

    /// The skinned mesh, modelled in and bound to the pose.
    std::shared_ptr<Mesh> BuildMesh(const Skeleton& pose, Detail detail) const;

    std::vector<Limb> limbs;
};

}  // namespace vantrel
