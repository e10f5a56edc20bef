/*
 * Thins the circuit's sections to those that the drawn road needs, then lays textured, shaded
 * bands between them. The constructor picks the stations once; `AddTo` walks them through
 * `ForEachBand`, and `AddBand` asks `OffsetsAt` for the corners and `LightAt` for their
 * brightness. The road's shade builds its faces from the same stations and offsets, so a change to
 * either moves both. `OffsetsAt`, `LightAt` and `AddBand` all rely on the lines being numbered
 * from the left wall.
 */
#include "content/scenery/Roadway.h"

#include "content/scenery/Faces.h"
#include "content/scenery/Noise.h"
#include "content/scenery/SceneryMeshes.h"

namespace vantrel {
namespace {

using Section = CircuitLayout::Section;

constexpr int LONGEST_SPAN = 5;  // Sections.
constexpr float SIDEWAYS_TOLERANCE = 0.09f;
constexpr float HEIGHT_TOLERANCE = 0.008f;
constexpr int MIDDLE_LINE = Roadway::LINES / 2;
constexpr float RUBBER_CORE = 0.7f, RUBBER_EDGE = 2.6f;  // Metres from the racing line.
constexpr float DETAIL_REACH = 360;

}  // namespace

Roadway::Roadway(const CircuitLayout& layout, const CircuitLook& look) : _layout(layout), _look(look), _stations{0} {
    // Each span grows by one section at a time, to five at most, while `CanSpan` accepts the next.
    // The last one ends exactly on the count, which closes the lap.
    while (_stations.back() < layout.count()) {
        const int from = _stations.back();
        int to = from + 1;
        while (to < layout.count() && to - from < LONGEST_SPAN && CanSpan(from, to + 1)) ++to;
        _stations.push_back(to);
    }
}

// Kerb and surface are compared for the skipped sections only, because a band takes its covering
// from its first section; a change at `to` shows in the next band. At both walls a skipped point
// must lie near the straight chord: from 10 to 14, section 11 is held against the point a quarter
// of the way.
bool Roadway::CanSpan(int from, int to) const {
    const Section& first = _layout.section(from);
    const Section& last = _layout.section(to);
    for (int i = from + 1; i < to; ++i) {
        const Section& skipped = _layout.section(i);
        for (const CircuitLayout::Side side : CircuitLayout::SIDES) {
            if (skipped.roadside(side).kerb != first.roadside(side).kerb) return false;
            if (skipped.roadside(side).surface != first.roadside(side).surface) return false;
            const Vector3 chord = glm::mix(first.At(first.WallOffset(side)), last.At(last.WallOffset(side)),
                                           static_cast<float>(i - from) / static_cast<float>(to - from));
            const Vector3 error = glm::abs(skipped.At(skipped.WallOffset(side)) - chord);
            if (std::max(error.x, error.z) > SIDEWAYS_TOLERANCE || error.y > HEIGHT_TOLERANCE) return false;
        }
    }
    return true;
}

Roadway::Offsets Roadway::OffsetsAt(int section) const {
    const Section& at = _layout.section(section);
    const float edge = at.halfWidth;
    // Lines squeezed against an edge may coincide, but they keep their order. With a half width of
    // 6 and the racing line at 4.5, the outer line would be at 7.1 and is held at 5.7. The clamp
    // needs a half width of at least 0.3.
    const auto rubber = [&](float aside) { return std::clamp(at.racingLine + aside, 0.3f - edge, edge - 0.3f); };
    return {at.WallOffset(CircuitLayout::Left),
            -edge - CircuitLayout::KERB_WIDTH,
            -edge,
            rubber(-RUBBER_EDGE),
            rubber(-RUBBER_CORE),
            rubber(0),
            rubber(RUBBER_CORE),
            rubber(RUBBER_EDGE),
            edge,
            edge + CircuitLayout::KERB_WIDTH,
            at.WallOffset(CircuitLayout::Right)};
}

/// Rubber darkens the racing line, most of all in bends; dirt gathers along the walls; and no stretch is quite even.
float Roadway::LightAt(int section, int line) const {
    constexpr float LIGHTS[] = {0.74f, 0.72f, 0.96f, 1, 1, 0.8f};  // From the middle outward.
    const Section& at = _layout.section(section);
    const int outward = std::abs(line - MIDDLE_LINE);
    const float cornering = outward < 2 ? std::min(std::abs(at.curvature) * 5, 0.1f) : 0;
    const int band = line / 3;
    // Sampled by place, not by section number, so the light matches where the lap closes on
    // section 0.
    const float wear = 0.96f + 0.04f * Noise::Smooth(Faces::Level(at.centre) / 25.0f + static_cast<float>(band), 1);
    return (LIGHTS[outward] - cornering) * wear;
}

void Roadway::AddTo(SceneryMeshes& meshes) const {
    ForEachBand(_stations, [&](const Band& band) { AddBand(meshes, band); });
}

/// Textures run along the road, and come out even at the finish line.
void Roadway::AddBand(SceneryMeshes& meshes, const Band& band) const {
    static const CircuitLook::Covering KERB{{"Kerb"}};
    const int line = band[0].x, from = band[0].y;
    const CircuitLayout::Side side = line < MIDDLE_LINE ? CircuitLayout::Left : CircuitLayout::Right;
    const CircuitLayout::Roadside& roadside = _layout.section(from).roadside(side);
    const int fromWall = std::min(line, LINES - 2 - line);
    const bool isKerb = fromWall == 1 && roadside.kerb;
    const CircuitLook::Covering& covering = fromWall > 1                          ? _look.asphalt
                                            : isKerb                              ? KERB
                                            : roadside.surface == RoadType::Grass ? _look.grass
                                            : roadside.surface == RoadType::Dirt  ? _look.dirt
                                                                                  : _look.dust;
    const Surface& surface = *covering.surface;
    // A lap of 1000 m with a texture 3 m long gets 333 repeats, so v is a whole number at the
    // count and meets the 0 at the start.
    const float repeatsALap = std::round(_layout.length() / surface.size.y);

    Faces::Corners corners;
    Faces::Uvs uvs;
    Faces::Colors colors;
    for (int i = 0; i < 4; ++i) {
        const Section& at = _layout.section(band[i].y);
        const float offset = OffsetsAt(band[i].y)[band[i].x];
        // Kerbs and verges measure outward from the road's edge, so their texture does not slide
        // there as the road's width changes.
        const float across = fromWall > 1 ? offset : std::abs(offset) - at.halfWidth;
        corners[i] = at.At(offset);
        uvs[i] = {across / surface.size.x, repeatsALap * band[i].y / _layout.count()};
        colors[i] = Faces::Shaded(covering.color, LightAt(band[i].y, band[i].x));
    }
    Faces::Add(meshes.ShapeOf(surface, SceneryMeshes::Kind::Road, DETAIL_REACH), corners, uvs, colors);
}

}  // namespace vantrel
