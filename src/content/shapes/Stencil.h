#pragma once

// A flat outline held up to a shape, like a painter's stencil. It cuts out the part of the surface that shows through,
// with edges as sharp as the outline however coarse the triangles are: stripes, lamps, vents and visors are made so.

#include <vector>

#include "content/shapes/Shape.h"

namespace vantrel {

class Stencil {
public:
    /// Where the stencil is seen from, and so what its two coordinates are.
    enum class View {
        Side,   ///< from +x: (z, y)
        Top,    ///< from +y: (z, x)
        Front,  ///< from +z: (x, y)
        Back,   ///< from -z: (x, y)
    };

    /// The outline may be concave, but must not cross itself.
    Stencil(View view, const std::vector<Vector2>& outline);

    /// The surface within the outline that faces the viewer. Its texture coordinates span the outline's bounds.
    Shape CutFrom(const Shape& surface) const;
    /// Drops the triangles that `CutFrom` would take whole, since its cut is about to hide them.
    void EraseFrom(Shape& surface) const;
    /// Whether a point of a surface with this normal would lie within the cut.
    bool Covers(const Vector3& position, const Vector3& normal) const;

private:
    Vector2 Project(const Vector3& point) const;
    /// Negative where the surface is turned too far from the viewer to take paint.
    float Facing(const Shape::Vertex& vertex) const;

    View _view;
    /// Convex pieces of the outline, each running from +x toward +y.
    std::vector<std::vector<Vector2>> _pieces;
    Vector2 _min;
    Vector2 _max;
};

}  // namespace vantrel
