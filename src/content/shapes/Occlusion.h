#pragma once

// Soft shade for the nooks of a model. Shapes are gathered in a coarse grid; a vertex then darkens by how much of the
// space in front of it is taken.

#include <cstdint>
#include <vector>

#include "content/shapes/Shape.h"

namespace vantrel {

class Occlusion {
public:
    /// `cell` is the grid's spacing in metres; things up to six cells away cast shade.
    Occlusion(const Bounds& space, float cell);

    void Add(const Shape& shape);

    /// Multiplies the vertex colours by 1 in the open, down to 1 - strength where they are shut in.
    void Shade(Shape& shape, float strength) const;

private:
    /// The cell's index, or -1 outside the grid.
    int CellAt(const Vector3& point) const;
    float Enclosure(const Shape::Vertex& vertex) const;

    Vector3 _origin;
    float _cell;
    glm::ivec3 _counts;
    std::vector<std::uint8_t> _taken;
};

}  // namespace vantrel
