/*
 * Turns the surveyed grid into land, water and quay meshes. AddTo makes a land and a water vertex
 * for each grid point, then decides cell by cell which of the two sheets gets triangles, and
 * AddQuays closes the sides of basins. Colours, including the shade read from the ShadowMap, are
 * baked into the vertices, so they are no finer than the grid.
 */
#include "content/scenery/Terrain.h"
#include "content/scenery/Faces.h"
#include "content/scenery/Noise.h"
#include "content/scenery/SceneryMeshes.h"
#include "content/scenery/ShadowMap.h"

namespace vantrel {
namespace {

// The order matters to AddQuays: corners i and i + 1 bound the side that faces its neighbour i.
constexpr Vector2Int CELL_CORNERS[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
constexpr float PATCH_SPACING = 60;
constexpr float SHALLOWS = 90;  // Metres from the shore.
constexpr float SAND_WIDTH = 30;

float MeanShade(const ShadowMap& shadows, const Vector3& middle, float width) {
    float sum = 0;
    // Nine points a third of the width apart, each a metre above the ground, stand for the
    // vertex's surroundings, so one narrow shadow cannot blacken it: three shaded points of nine
    // give a third.
    for (const float x : {-1, 0, 1}) {
        for (const float z : {-1, 0, 1})
            sum += shadows.ShadeAt(middle + Vector3(x, 0, z) * (width / 3) + Vector3(0, 1, 0));
    }
    return sum / 9;
}

}  // namespace

void Terrain::AddTo(SceneryMeshes& meshes, const ShadowMap& shadows) const {
    Shape land, water;
    for (int row = 0; row < rows(); ++row) {
        for (int column = 0; column < columns(); ++column) {
            // Both sheets take their vertices in the same order, so one index serves either.
            land.vertices.push_back(LandVertex({column, row}, shadows));
            water.vertices.push_back(WaterVertex({column, row}));
        }
    }

    const bool hasBeaches = !_look.water.outlines.empty() && !_look.water.quays;
    for (int row = 0; row + 1 < rows(); ++row) {
        for (int column = 0; column + 1 < columns(); ++column) {
            const auto addCell = [&, first = static_cast<std::uint32_t>(row * columns() + column)](Shape& shape) {
                const std::uint32_t above = first + columns();
                // The diagonal runs from the least corner to the greatest, as in
                // Terrain::Interpolate. If the two differed, things placed by HeightAt would float
                // above the drawn land or sink into it.
                shape.indices.insert(shape.indices.end(), {first, above, above + 1, first, above + 1, first + 1});
            };
            const Vector2 heights = HeightsOf({column, row}) - _look.water.level;
            const bool basin = IsBasin({column, row});
            // On a beach, a cell with corners from -0.4 to 0.6 metres about the water level gets
            // both sheets, and the shoreline is where they cross. A basin gets water alone, with
            // walls for its edge.
            if (basin || (hasBeaches && heights.x < 0)) addCell(water);
            if (!basin && (!hasBeaches || heights.y > 0)) addCell(land);
            if (basin) AddQuays(meshes, {column, row});
        }
    }
    meshes.ShapeOf(*_look.land.surface, SceneryMeshes::Kind::Land).Add(land);
    if (!water.empty()) meshes.ShapeOf(*Catalogued<Surface>("Water"), SceneryMeshes::Kind::Land).Add(water);
}

/// The lowest and the highest of a cell's corners.
Vector2 Terrain::HeightsOf(const Vector2Int& cell) const {
    Bounds bounds;
    for (const Vector2Int& corner : CELL_CORNERS) bounds.Encapsulate(PositionOf(cell + corner));
    return {bounds.min.y, bounds.max.y};
}

Shape::Vertex Terrain::LandVertex(const Vector2Int& at, const ShadowMap& shadows) const {
    const CircuitLook::Land& land = _look.land;
    const auto near = [&](int x, int z) {
        // At the rim of the grid the missing neighbour is replaced by the point itself, which
        // makes the slope one-sided.
        return PositionOf(glm::clamp(at + Vector2Int(x, z), Vector2Int(0), {columns() - 1, rows() - 1}));
    };
    const Vector3 position = PositionOf(at);
    // Z crossed with x points up; swapping the two would turn the normals into the ground.
    const Vector3 normal = glm::normalize(glm::cross(near(0, 1) - near(0, -1), near(1, 0) - near(-1, 0)));

    const float patch = Clamp01(0.5f + Noise::Rolling(Faces::Level(position) / PATCH_SPACING, 3));
    Color color = glm::mix(land.colors[0], land.colors[1], patch);
    if (!_look.water.quays) {
        // Pure sand up to 21 metres inland, none from 36 metres on.
        color =
            glm::mix(_look.water.beach, color, glm::smoothstep(SAND_WIDTH * 0.7f, SAND_WIDTH * 1.2f, point(at).inland));
    }
    // Ground tilted less than about 26 degrees keeps its colour; beyond about 41 it is all cliff.
    color = glm::mix(land.cliff, color, glm::smoothstep(0.76f, 0.9f, normal.y));
    // Shade comes last so that it darkens sand and cliff as well.
    color = glm::mix(color, Color(Vector3(_look.shade), 1), _look.shade.a * MeanShade(shadows, position, land.cell));
    return {position, normal, Faces::Level(position) / land.surface->size, color};
}

Shape::Vertex Terrain::WaterVertex(const Vector2Int& at) const {
    constexpr float RIPPLE_TILE = 48;
    const CircuitLook::Water& water = _look.water;
    const Vector3 position(_xs[at.x], water.level, _zs[at.y]);
    // Halfway to the deep colour 45 metres out; points on land stay shallow.
    Color color = glm::mix(water.shallow, water.deep, Clamp01(-point(at).inland / SHALLOWS));
    // Such a corner is hidden under the beach, but its near-white fades outwards across the cell
    // and shows along the shore.
    if (!water.quays && point(at).height > water.level) color = glm::mix(color, Color(1), 0.8f);  // Surf.
    return {position, {0, 1, 0}, Faces::Level(position) / RIPPLE_TILE, color};
}

/// A wall on each side of a basin's cell that has land beyond it.
void Terrain::AddQuays(SceneryMeshes& meshes, const Vector2Int& cell) const {
    constexpr Vector2Int NEIGHBOURS[] = {{-1, 0}, {0, 1}, {1, 0}, {0, -1}};
    for (int side = 0; side < 4; ++side) {
        // At the rim the clamp gives the cell itself, which is a basin, so no wall rises there.
        const Vector2Int beyond = glm::clamp(cell + NEIGHBOURS[side], Vector2Int(0), {columns() - 2, rows() - 2});
        if (IsBasin(beyond)) continue;
        const Vector3 left = PositionOf(cell + CELL_CORNERS[side]);
        const Vector3 right = PositionOf(cell + CELL_CORNERS[(side + 1) % 4]);
        const float level = _look.water.level;
        const Surface& quay = *Catalogued<Surface>("Quay");
        Faces::Add(meshes.ShapeOf(quay, SceneryMeshes::Kind::Land),
                   {{{left.x, level, left.z}, left, right, {right.x, level, right.z}}},
                   Faces::Over({0, 0, std::ceil(glm::distance(left, right) / quay.size.x), 1}), Color(1));
    }
}

}  // namespace vantrel
