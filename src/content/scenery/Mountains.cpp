#include "content/scenery/Mountains.h"

#include "content/scenery/CircuitLook.h"
#include "content/scenery/Faces.h"
#include "content/scenery/Noise.h"
#include "content/scenery/SceneryMeshes.h"
#include "content/shapes/Shapes.h"

namespace vantrel {
namespace {

using Range = CircuitLook::Range;

constexpr float DEGREES_A_STEP = 1.2f;
constexpr int RINGS = 14;
constexpr float FOOT_DEPTH = 8;  // Metres below the ground, so that no edge shows.
constexpr float END_SLOPE = 18;  // Degrees over which an arc sinks at its ends.
constexpr Color SNOW{1, 1, 1, 1};

/// `outward` runs from 0 at the near foot to 1 at the far one; the result is a share of the range's height.
float HeightAt(const Range& range, const Vector2& place, float outward, float bearing, int seed) {
    const bool ring = range.bearings.y - range.bearings.x >= 360;
    const float fromEnd = ring ? END_SLOPE : std::min(bearing - range.bearings.x, range.bearings.y - bearing);
    const float envelope = std::sin(PI * std::pow(outward, 1.4f)) * glm::smoothstep(0.0f, END_SLOPE, fromEnd);
    if (!range.mesas) return envelope * (0.2f + 0.9f * Noise::Ridged(place / range.spacing, seed));

    const float mass = envelope * (0.55f + 0.6f * Noise::Rolling(place / range.spacing, seed));
    return 0.45f * glm::smoothstep(0.0f, 0.7f, mass) + 0.5f * glm::smoothstep(0.5f, 0.56f, mass);
}

Color ColorOf(const Range& range, const Shape::Vertex& vertex) {
    const float height = vertex.position.y / range.height +
                         0.12f * Noise::Rolling(Faces::Level(vertex.position) * (5 / range.spacing), 9);
    const float steepness = 1 - vertex.normal.y;
    const Color color = glm::mix(range.foot, range.rock, glm::smoothstep(0.25f, 0.6f, height + 0.5f * steepness));
    return glm::mix(color, SNOW, glm::smoothstep(-0.03f, 0.03f, height - 0.35f * steepness - range.snowLine));
}

Shape BuildRange(const Range& range, const Vector2& middle, const Surface& surface, int seed) {
    const int steps = static_cast<int>((range.bearings.y - range.bearings.x) / DEGREES_A_STEP);
    Shapes::Rows rows(RINGS + 1);
    for (int ring = 0; ring <= RINGS; ++ring) {
        const float outward = std::min(static_cast<float>(ring) / RINGS, 0.999f);
        for (int step = 0; step <= steps; ++step) {
            const float bearing = glm::mix(range.bearings.x, range.bearings.y, static_cast<float>(step) / steps);
            const Vector2 away(std::sin(bearing * DEGREES_TO_RADIANS), std::cos(bearing * DEGREES_TO_RADIANS));
            const Vector2 place = middle + away * (range.distance + range.depth * outward);
            const float height = range.height * HeightAt(range, place, outward, bearing, seed);
            rows[ring].emplace_back(place.x, height - FOOT_DEPTH, place.y);
        }
    }
    Shape shape = Shapes::Loft(rows);
    const float repeats = std::ceil(steps * DEGREES_A_STEP * DEGREES_TO_RADIANS * range.distance / surface.size.x);
    for (Shape::Vertex& vertex : shape.vertices) {
        const float climb = range.mesas ? 3 * vertex.position.y : vertex.uv.y * range.depth / 2 + vertex.position.y;
        vertex.uv = {vertex.uv.x * repeats, climb / surface.size.y};
        vertex.color = ColorOf(range, vertex);
    }
    return shape;
}

}  // namespace

void AddMountains(SceneryMeshes& meshes, const CircuitLayout& layout, const CircuitLook& look) {
    int seed = layout.plan().name.front();
    for (const Range& range : look.ranges) {
        const Surface& surface = *Catalogued<Surface>(range.mesas ? "Far Strata" : "Far Crags");
        meshes.ShapeOf(surface, SceneryMeshes::Kind::Horizon)
            .Add(BuildRange(range, Faces::Level(layout.bounds().center()), surface, seed += 10));
    }
}

}  // namespace vantrel
