/*
 * Turns the ring of sections into quads for the ground, the walls and the road's edges. Each
 * builder describes a line along the road as a function from a section to a point, and Band
 * evaluates two such lines at a section and the next. Neighbouring quads therefore compute their
 * shared corners from the same section and get identical points.
 */
#include "content/circuit/CircuitQuads.h"

namespace vantrel::CircuitQuads {
namespace {

using Section = CircuitLayout::Section;
using Side = CircuitLayout::Side;

/// The band between two lines along the road. On the right, `first` is the inner or the lower line.
template <class First, class Second>
CircuitQuad Band(const CircuitLayout& layout, int index, Side side, RoadType surface, First first, Second second) {
    const Section& here = layout.section(index);
    // The index wraps, so the last quad joins section 0 and closes the ring.
    const Section& next = layout.section(index + 1);
    CircuitQuad quad{{first(here), first(next), second(next), second(here)}, index, surface};
    // On the left the first line lies to the right of the second, which turns the winding round;
    // reversing makes it clockwise again.
    if (side == CircuitLayout::Left) std::ranges::reverse(quad.corners);
    return quad;
}

/// An upright band on each side. `point` takes a section, a side and whether the top is meant.
template <class Point>
std::vector<CircuitQuad> Fences(const CircuitLayout& layout, Point point) {
    std::vector<CircuitQuad> quads;
    for (const Side side : CircuitLayout::SIDES) {
        const auto foot = [&](const Section& at) { return point(at, side, false); };
        const auto head = [&](const Section& at) { return point(at, side, true); };
        for (int i = 0; i < layout.count(); ++i) quads.push_back(Band(layout, i, side, RoadType::None, foot, head));
    }
    return quads;
}

}  // namespace

std::vector<CircuitQuad> Ground(const CircuitLayout& layout) {
    const auto edge = [](Side side, float beyond) {
        // Captures by copy, because the returned function outlives this call's parameters.
        return [=](const Section& at) { return at.At(at.EdgeOffset(side) + static_cast<float>(side) * beyond); };
    };
    std::vector<CircuitQuad> quads;
    for (int i = 0; i < layout.count(); ++i) {
        quads.push_back(Band(layout, i, CircuitLayout::Right, RoadType::Normal, edge(CircuitLayout::Left, 0),
                             edge(CircuitLayout::Right, 0)));
        for (const Side side : CircuitLayout::SIDES) {
            const CircuitLayout::Roadside& roadside = layout.section(i).roadside(side);
            const auto kerbEnd = edge(side, CircuitLayout::KERB_WIDTH);
            const auto apronEnd = [=](const Section& at) {
                // Reads the width at whichever end is asked for. Using the width of section i for
                // both ends would leave a step at each joint.
                return edge(side, at.roadside(side).width + APRON_WIDTH)(at);
            };
            // Without a kerb the strip is still made, in the verge's surface, so each section
            // yields five quads: the road and two on each side.
            quads.push_back(
                Band(layout, i, side, roadside.kerb ? RoadType::Curb : roadside.surface, edge(side, 0), kerbEnd));
            quads.push_back(Band(layout, i, side, roadside.surface, kerbEnd, apronEnd));
        }
    }
    return quads;
}

std::vector<CircuitQuad> Walls(const CircuitLayout& layout, float bottom, float top) {
    return Fences(layout, [&](const Section& at, Side side, bool isTop) {
        // Both heights are relative to the road at each section, so the wall follows the slopes.
        return at.At(at.WallOffset(side)) + Vector3(0, isTop ? top : bottom, 0);
    });
}

std::vector<CircuitQuad> RoadEdges(const CircuitLayout& layout) {
    constexpr float MARGIN = 10;
    return Fences(layout, [&](const Section& at, Side side, bool isTop) {
        const Vector3 edge = at.At(at.EdgeOffset(side));
        // Heights here are absolute and the same all the way round, unlike those of Walls.
        return Vector3(edge.x, isTop ? layout.bounds().max.y + MARGIN : layout.bounds().min.y - MARGIN, edge.z);
    });
}

}  // namespace vantrel::CircuitQuads
