#pragma once

// The basic shapes of the modelling library. Each is white, faces outward, has its normals, and stands about the
// origin unless it is given points. A point given twice in a row makes a sharp edge.

#include <vector>

#include "content/shapes/Shape.h"

namespace vantrel::Shapes {

using Rows = std::vector<std::vector<Vector3>>;

/// A smooth skin over rows of equally many points. Its front is on the side of cross(to the next row, along a row).
/// The texture's u runs along a row and v from the first row to the last. `closed` joins each row into a ring.
Shape Loft(const Rows& rows, bool closed = false);

/// A profile of (radius, height) points, from the bottom up, spun about the y axis.
Shape Lathe(const std::vector<Vector2>& profile, int sides);

/// A round pipe with open ends along a path, with one radius for each point or one for all.
Shape Tube(const std::vector<Vector3>& path, const std::vector<float>& radii, int sides);

/// A closed cylinder, or cone, between two points.
Shape Rod(const Vector3& from, const Vector3& to, float radius, int sides);
Shape Rod(const Vector3& from, const Vector3& to, float fromRadius, float toRadius, int sides);

Shape Box(const Vector3& size);

/// A box whose edges are rounded in `steps` segments.
Shape RoundedBox(const Vector3& size, float radius, int steps = 1);

Shape Ellipsoid(const Vector3& radii, int sides);

/// A slab that faces +x. The outline is its edge as seen from that side, and each point's x may differ, to bend it.
/// The face stands `bevel` proud of the edge and as far within it; the rim reaches `thickness` back to a flat back.
Shape Slab(const std::vector<Vector3>& outline, float thickness, float bevel);

}  // namespace vantrel::Shapes
