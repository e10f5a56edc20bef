/*
 * Builds faces with four vertices of their own, so that neighbours share no normals and edges stay
 * sharp.
 */
#include "content/scenery/Faces.h"

namespace vantrel::Faces {

Uvs Over(const Rect& area) {
    return {area.min(), {area.x, area.y + area.height}, area.max(), {area.x + area.width, area.y}};
}

void Add(Shape& shape, const Corners& corners, const Uvs& uvs, const Colors& colors) {
    // The diagonals give a normal even where two neighbouring corners are one. When all corners
    // lie on a line it is zero, and no face is added.
    const Vector3 normal = Normalized(glm::cross(corners[2] - corners[0], corners[3] - corners[1]));
    if (normal == Vector3(0)) return;
    const auto first = static_cast<std::uint32_t>(shape.vertices.size());
    for (int i = 0; i < 4; ++i) shape.vertices.push_back({corners[i], normal, uvs[i], colors[i]});
    shape.AddTriangle(first, first + 1, first + 2);
    shape.AddTriangle(first, first + 2, first + 3);
}

void Add(Shape& shape, const Corners& corners, const Uvs& uvs, const Color& color) {
    Add(shape, corners, uvs, Colors{color, color, color, color});
}

}  // namespace vantrel::Faces
