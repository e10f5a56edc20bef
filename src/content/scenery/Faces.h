#pragma once

// Flat textured faces, of which most scenery is made. Corners run bottom left, top left, top right, bottom right, as
// seen from the front.

#include <array>

#include "content/shapes/Shape.h"

namespace vantrel::Faces {

using Corners = std::array<Vector3, 4>;
using Uvs = std::array<Vector2, 4>;
using Colors = std::array<Color, 4>;

Uvs Over(const Rect& area);
/// Two corners may be one, which leaves a triangle.
void Add(Shape& shape, const Corners& corners, const Uvs& uvs, const Colors& colors);
void Add(Shape& shape, const Corners& corners, const Uvs& uvs, const Color& color);

/// The colour in less or more light; its alpha stays.
inline Color Shaded(const Color& color, float light) {
    return {Vector3(color) * light, color.a};
}
/// The place on the ground plane: x and z.
inline Vector2 Level(const Vector3& point) {
    return {point.x, point.z};
}

}  // namespace vantrel::Faces
