// The triangles of a sprite: a grid of up to nine cells that may be cropped to a rectangle, or a sector.
#pragma once

#include <array>

#include "engine/math/Math.h"

namespace vantrel {

class Mesh;
struct SpriteSource;

class SpriteShape {
public:
    /// `border` stands in for the source's. A sector needs a shape without one.
    SpriteShape(const SpriteSource& source, const Vector4& border, const Rect& rect, float pixelsPerUnit);

    /// The size that the sprite's texture must have.
    Vector2Int pixels() const { return {_x.pixels, _y.pixels}; }

    void AddTo(Mesh& mesh, const Rect& crop) const;
    /// Angles are degrees clockwise from the top.
    void AddSectorTo(Mesh& mesh, float start, float sweep) const;

private:
    /// The grid's lines along one direction.
    struct Axis {
        Axis() = default;
        Axis(float from, float length, float native, Vector2 border, float scale, float pixelsPerUnit, bool hasMargin);
        float CoordinateAt(float position) const;

        std::array<float, 4> positions{};
        std::array<float, 4> coordinates{};
        int pixels = 1;
    };

    int AddVertex(Mesh& mesh, const Vector2& point) const;

    Axis _x;
    Axis _y;
};

}  // namespace vantrel
