/*
 * Surveys the land once, at each point of a grid, and answers later questions from the stored
 * points. The constructor lays out the grid lines and calls Survey for each crossing, which blends
 * road height, relief and shore. HeightAt and ClearanceAt interpolate between those points, while
 * basins are decided per cell by asking InlandAt at its centre. The layout and the look are held
 * by reference and must outlive the terrain.
 */
#include "content/scenery/Terrain.h"

#include "content/scenery/Faces.h"
#include "content/scenery/Noise.h"

namespace vantrel {
namespace {

constexpr float EVEN_MARGIN = 90;  // Metres round the circuit in which the grid is even.
constexpr float HORIZON = 4000;
constexpr float CELL_GROWTH = 1.45f;
constexpr float BELOW_ROAD = 0.22f;
constexpr float RELIEF_SPACING = 110;  // Metres from swell to swell.
constexpr float WILD_DISTANCE = 55;    // Metres over which the level roadside becomes open country.
constexpr float BEACH_SLOPE = 0.07f;
constexpr float BEACH_WIDTH = 22;
constexpr float BLUFF_SLOPE = 0.75f;
constexpr int SURVEY_STEP = 3;  // Sections.

/// The even lines are multiples of the cell, so that quays can be drawn exactly.
std::vector<float> GridLines(float least, float greatest, float cell) {
    // With a least of 37 and a cell of 10, the first line is at -60.
    std::vector<float> lines{std::floor((least - EVEN_MARGIN) / cell) * cell};
    while (lines.back() < greatest + EVEN_MARGIN) lines.push_back(lines.back() + cell);
    // Both ends grow by the same steps, so testing one is enough. From a cell of 10 the steps are
    // 14.5, then about 21.
    for (float step = cell * CELL_GROWTH; lines.back() < greatest + HORIZON; step *= CELL_GROWTH) {
        lines.push_back(lines.back() + step);
        lines.insert(lines.begin(), lines.front() - step);
    }
    return lines;
}

/// Negative inside.
float DistanceToOutline(const std::vector<Vector2>& outline, const Vector2& place) {
    float nearest = INFINITY;
    bool inside = false;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vector2 from = outline[i] - place;
        const Vector2 edge = outline[(i + 1) % outline.size()] - outline[i];
        // The clamp keeps the nearest point on the edge itself. An edge from (-3, 4) to (3, 4),
        // seen from the place, is nearest halfway along, at distance 4.
        nearest = std::min(nearest, glm::length(from + edge * Clamp01(-glm::dot(from, edge) / LengthSquared(edge))));
        // Counts the edges crossed by a ray towards greater x; an odd number means inside. Level
        // edges fail the first test and so never reach the division.
        if ((from.y > 0) != (from.y + edge.y > 0) && from.x - edge.x * from.y / edge.y > 0) inside = !inside;
    }
    return inside ? -nearest : nearest;
}

float ReliefAt(const CircuitLook::Land& land, const Vector2& place) {
    const float swell = Noise::Rolling(place / RELIEF_SPACING, 0);
    // Swells below -0.6 are cut off, which leaves flat ground between the rises.
    float height = land.relief * std::max(swell + 0.6f, 0.0f);
    for (const CircuitLook::Hill& hill : land.hills) {
        height +=
            hill.height * (1 + 0.2f * swell) * (1 - glm::smoothstep(0.0f, hill.radius, glm::distance(place, hill.at)));
    }
    return height;
}

}  // namespace

Terrain::Terrain(const CircuitLayout& layout, const CircuitLook& look)
    : _layout(layout),
      _look(look),
      _xs(GridLines(layout.bounds().min.x, layout.bounds().max.x, look.land.cell)),
      _zs(GridLines(layout.bounds().min.z, layout.bounds().max.z, look.land.cell)) {
    for (const float z : _zs) {
        // Row by row in z, with x running fastest, as point() indexes them.
        for (const float x : _xs) _points.push_back(Survey({x, z}));
    }
}

Terrain::Point Terrain::Survey(const Vector2& place) const {
    // Between two parts of the road, the land passes smoothly from the height of one to that of the other.
    float weights = 0, between = 0, nearest = INFINITY;
    const CircuitLayout::Section* beside = nullptr;
    for (int i = 0; i < _layout.count(); i += SURVEY_STEP) {
        const CircuitLayout::Section& section = _layout.sections()[i];
        // The added 1 keeps the weight finite on the centre line itself. Weights fall with about
        // the fourth power of distance: a section 10 metres away counts some 16 times as much as
        // one 20 metres away.
        const float squared = LengthSquared(Faces::Level(section.centre) - place) + 1;
        const float weight = 1 / (squared * squared);
        weights += weight;
        between += weight * section.centre.y;
        if (squared < nearest) {
            nearest = squared;
            beside = &section;
        }
    }
    const Vector2 away = place - Faces::Level(beside->centre);
    const bool onLeft = glm::dot(away, Faces::Level(beside->right)) < 0;
    // Only every third section is surveyed, so the place is projected onto the road's direction to
    // get the height abreast of it rather than at the section's centre.
    const float road = _layout.PointAt(beside->distance + glm::dot(away, Faces::Level(beside->forward)), 0).y;

    Point point;
    point.clearance =
        glm::length(away) - std::abs(beside->WallOffset(onLeft ? CircuitLayout::Left : CircuitLayout::Right));
    point.inland = InlandAt(place);
    // Holds the land level for one more cell beyond the wall, since a higher point there would
    // tilt the triangles that reach back to the road. With a cell of 10, relief starts at 10
    // metres' clearance and is full at 65.
    const float beyond = point.clearance - _look.land.cell;
    point.height = glm::mix(road, between / weights, glm::smoothstep(0.0f, WILD_DISTANCE / 3, beyond)) - BELOW_ROAD +
                   ReliefAt(_look.land, place) * glm::smoothstep(0.0f, WILD_DISTANCE, beyond);
    if (!_look.water.quays) {
        const float shore =
            _look.water.level + BEACH_SLOPE * point.inland + BLUFF_SLOPE * std::max(point.inland - BEACH_WIDTH, 0.0f);
        // The shore can only lower the land. At 32 metres inland it allows 2.24 + 7.5 = 9.74
        // metres above the water; 20 metres out it is 1.4 below.
        point.height = std::min(point.height, shore);
    }
    return point;
}

float Terrain::InlandAt(const Vector2& place) const {
    constexpr float BAY_SPACING = 70, BAY_DEPTH = 9;
    // Without outlines everything counts as far inland, so the shore has no effect.
    float inland = HORIZON;
    for (const auto& outline : _look.water.outlines) inland = std::min(inland, DistanceToOutline(outline, place));
    // Noise bends a beach into bays, but quays must keep to their outline.
    return _look.water.quays ? inland : inland + BAY_DEPTH * Noise::Smooth(place / BAY_SPACING, 5);
}

Vector2Int Terrain::CellOf(const Vector2& place) const {
    const Vector2Int after(std::ranges::upper_bound(_xs, place.x) - _xs.begin(),
                           std::ranges::upper_bound(_zs, place.y) - _zs.begin());
    // A place outside the grid takes the nearest border cell. The last line starts no cell, hence
    // the 2.
    return glm::clamp(after - 1, Vector2Int(0), {columns() - 2, rows() - 2});
}

// Follows the two triangles of a cell, which meet from its least corner to its greatest.
float Terrain::Interpolate(const Vector2& place, float Point::*value) const {
    const Vector2Int cell = CellOf(place);
    const Vector2 least = Faces::Level(PositionOf(cell));
    const Vector2 within = (place - least) / (Faces::Level(PositionOf(cell + 1)) - least);
    const float first = point(cell).*value;
    // Picks the corner of the triangle that the place lies in. With values 0, 4 and 6 at the
    // least, middle and greatest corners, a place at (0.75, 0.25) gets 3 + 0.5 = 3.5.
    const float middle = point(cell + (within.x > within.y ? Vector2Int(1, 0) : Vector2Int(0, 1))).*value;
    return first + (middle - first) * std::max(within.x, within.y) +
           (point(cell + 1).*value - middle) * std::min(within.x, within.y);
}

bool Terrain::IsBasin(const Vector2Int& cell) const {
    // One test at the centre decides for the whole cell, so basins have edges on grid lines, where
    // the quay walls stand.
    return _look.water.quays && InlandAt(Faces::Level(PositionOf(cell) + PositionOf(cell + 1)) / 2.0f) < 0;
}

bool Terrain::IsWet(const Vector2& place) const {
    constexpr float WASH = 0.5f;
    if (_look.water.outlines.empty()) return false;
    // Between quays the answer follows the cells that are drawn as water; on a beach, land up to
    // half a metre above the water counts too.
    return _look.water.quays ? IsBasin(CellOf(place)) : HeightAt(place) < _look.water.level + WASH;
}

}  // namespace vantrel
