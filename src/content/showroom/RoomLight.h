#pragma once

// The light in a showroom, worked out once while the room is built: an even glow, and lamps that throw pools.

#include <vector>

#include "engine/math/Math.h"

namespace vantrel {

class Fields;

struct Lamp {
    Color color{1};
    float intensity = 1;
    float reach = 6;           ///< Metres at which its light has run out.
    Vector3 toward{0, -1, 0};  ///< The axis of its cone.
    float cone = 180;          ///< Degrees from the axis to where its light has run out; 180 shines all round.
    Vector3 position{0};

    void Describe(Fields& fields);
};

/// A soft dark patch on the floor under something that stands there.
struct FloorShadow {
    Vector2 center{0};
    Vector2 across{1, 0};  ///< The direction of its width.
    Vector2 halfSize{0};

    /// The share of the light that is left at a point of the floor.
    float LightAt(const Vector2& point) const;
};

class RoomLight {
public:
    RoomLight(const Color& ambient, const std::vector<Lamp>& lamps);

    /// What falls on a surface. It may exceed 1.
    Vector3 At(const Vector3& point, const Vector3& normal) const;

private:
    struct Source {
        Vector3 position;
        Vector3 axis;
        Vector3 color;
        float reachSquared;
        float edgeCosine;
    };

    Vector3 _ambient;
    std::vector<Source> _sources;
};

}  // namespace vantrel
