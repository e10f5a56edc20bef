/*
 * Darkens vertices that have other surfaces close in front of them. Add marks the grid cells that
 * a shape's triangles pass through, and Shade marches seven short rays from each vertex through
 * those marks. Shade sees only what was added before it, so the shapes that cast shade must be
 * gathered first.
 */
#include "content/shapes/Occlusion.h"

#include <algorithm>
#include <array>

namespace vantrel {

namespace {

/// Directions in which a vertex looks out, with z along its normal.
constexpr std::array<std::array<float, 3>, 7> RAYS{{{0, 0, 1},
                                                    {0.7f, 0, 0.7f},
                                                    {0.35f, 0.6f, 0.7f},
                                                    {-0.35f, 0.6f, 0.7f},
                                                    {-0.7f, 0, 0.7f},
                                                    {-0.35f, -0.6f, 0.7f},
                                                    {0.35f, -0.6f, 0.7f}}};
constexpr int RAY_STEPS = 5;
/// Rays start this many cells off the surface, clear of the vertex's own cell.
constexpr float CLEARANCE = 1.1f;

}  // namespace

// The extra cell takes the remainder: 1 m in cells of 0.3 m gives 3 + 1 = 4. `_taken` is sized
// from `_counts`, which must stay declared before it.
Occlusion::Occlusion(const Bounds& space, float cell)
    : _origin(space.min),
      _cell(cell),
      _counts(glm::ivec3(space.size() / cell) + 1),
      _taken(static_cast<std::size_t>(_counts.x) * _counts.y * _counts.z) {}

void Occlusion::Add(const Shape& shape) {
    for (std::size_t i = 0; i < shape.indices.size(); i += 3) {
        const Vector3 corner = shape.vertices[shape.indices[i]].position;
        const Vector3 first = shape.vertices[shape.indices[i + 1]].position - corner;
        const Vector3 second = shape.vertices[shape.indices[i + 2]].position - corner;
        // An edge of 0.25 m with cells of 0.1 m gives 3 steps, so samples along both edges lie
        // less than a cell apart.
        const int steps = static_cast<int>(std::max(glm::length(first), glm::length(second)) / _cell) + 1;
        for (int u = 0; u <= steps; ++u) {
            for (int v = 0; u + v <= steps; ++v) {
                const int cell = CellAt(corner + (first * float(u) + second * float(v)) / float(steps));
                if (cell >= 0) _taken[cell] = 1;
            }
        }
    }
}

void Occlusion::Shade(Shape& shape, float strength) const {
    for (Shape::Vertex& vertex : shape.vertices) {
        vertex.color *= Color(Vector3(1 - strength * Enclosure(vertex)), 1);
    }
}

int Occlusion::CellAt(const Vector3& point) const {
    const Vector3 place = (point - _origin) / _cell;
    // Tested before the conversion, which cuts toward zero and would bring -0.5 into cell 0.
    if (place.x < 0 || place.y < 0 || place.z < 0) return -1;
    const glm::ivec3 cell(place);
    if (cell.x >= _counts.x || cell.y >= _counts.y || cell.z >= _counts.z) return -1;
    return (cell.z * _counts.y + cell.y) * _counts.x + cell.x;
}

float Occlusion::Enclosure(const Shape::Vertex& vertex) const {
    // The helper axis must not run along the normal, or the cross product would vanish and could
    // not be normalised.
    const Vector3 aside = std::abs(vertex.normal.y) < 0.9f ? Vector3(0, 1, 0) : Vector3(0, 0, 1);
    const Vector3 across = glm::normalize(glm::cross(vertex.normal, aside));
    const Vector3 along = glm::cross(vertex.normal, across);
    const Vector3 start = vertex.position + vertex.normal * (_cell * CLEARANCE);
    float blocked = 0;
    for (const auto& [x, y, z] : RAYS) {
        const Vector3 stride = (across * x + along * y + vertex.normal * z) * _cell;
        for (int step = 1; step <= RAY_STEPS; ++step) {
            const int cell = CellAt(start + stride * float(step));
            if (cell < 0 || !_taken[cell]) continue;
            // Only a ray's nearest taken cell counts, from 1 at the first step down to 0.6 at the
            // fifth.
            blocked += 1 - 0.5f * float(step - 1) / RAY_STEPS;
            break;
        }
    }
    return blocked / RAYS.size();
}

}  // namespace vantrel
