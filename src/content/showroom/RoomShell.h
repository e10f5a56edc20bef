#pragma once

// The floor and the wall of a showroom: a rectangle about the origin whose corners may be rounded, as far as to a
// circle. Each is a few triangles under a small picture of its colour and its light. Lengths are metres.

#include <memory>
#include <vector>

#include "content/showroom/Fixture.h"

namespace vantrel {

class Texture;

struct RoomShell {
    /// A stripe all round the wall.
    struct Band {
        float from = 0;
        float to = 0;
        Color color{1};
        bool glow = false;

        void Describe(Fields& fields);
    };

    Vector3 size{16, 5, 16};
    float corner = 0;  ///< The radius.
    Color wallColor{1};
    Color floorColor{1};
    float mottle = 0;  ///< How unevenly the floor is coloured, 0..1.
    std::vector<Band> bands;

    void Describe(Fields& fields);

    Shape BuildFloor() const;
    /// From the floor up to that height.
    Shape BuildWall(float height) const;
    /// Tagged like a furnishing's shape.
    Shape BuildBands() const;
    std::shared_ptr<Texture> PaintFloor(const RoomLight& light, const std::vector<FloorShadow>& shadows) const;
    std::shared_ptr<Texture> PaintWall(const RoomLight& light) const;

private:
    /// The foot of the wall, or of a line that far inside it. The last point repeats the first.
    std::vector<Vector3> Outline(float inset) const;
    /// Metres from a point of the floor to the wall.
    float DistanceToWall(const Vector2& point) const;
};

}  // namespace vantrel
