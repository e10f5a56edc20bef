/*
 * Refuses plans that cannot become a usable circuit, by throwing a CircuitError at the first
 * problem found. CheckPlan looks at the raw plan before any geometry is derived, so that the
 * tracing can count on three or more distinct, finite corners. CheckShape looks at the finished
 * ring and needs its heights, widths and roadsides in place. Neither changes the layout.
 */
#include <fmt/format.h>

#include <cmath>

#include "content/circuit/CircuitLayout.h"

namespace vantrel {
namespace {

constexpr float MIN_WIDTH = 10;
constexpr float MAX_WIDTH = 30;
constexpr float MIN_RADIUS = 22;  // The computer riders run wide in anything tighter.
constexpr float MAX_GRADE = 0.15f;
constexpr float MIN_INNER_WALL_RADIUS = 4;
constexpr float MIN_WALL_GAP = 6;     // Between two stretches that run side by side.
constexpr float SAME_STRETCH = 150;   // Sections nearer than this along the road may be near each other.
constexpr float LAUNCH_LENGTH = 100;  // Computer riders gain their steering over this distance.

}  // namespace

void CircuitLayout::Refuse(const std::string& reason) const {
    throw CircuitError(fmt::format("Circuit \"{}\": {}.", _plan.name, reason));
}

void CircuitLayout::CheckPlan() const {
    const auto checkWidth = [&](float width) {
        // Phrased as what is allowed, so that a NaN width fails both comparisons and is refused.
        if (width >= MIN_WIDTH && width <= MAX_WIDTH) return;
        Refuse(fmt::format("a road {} m wide is outside {} to {} m", width, MIN_WIDTH, MAX_WIDTH));
    };
    const auto checkVerge = [&](const CircuitPlan::Verge& verge) {
        if (verge.surface == RoadType::None) Refuse("a verge needs a surface");
        if (!(verge.width > KERB_WIDTH)) Refuse("a verge must be wider than a kerb");
    };

    const auto& corners = _plan.corners;
    if (corners.size() < 3) Refuse("it needs at least three corners");
    checkWidth(_plan.width);
    checkVerge(_plan.verge);
    for (size_t i = 0; i < corners.size(); ++i) {
        const CircuitPlan::Corner& corner = corners[i];
        // One infinite or NaN term makes the whole sum non-finite, so a single test covers all
        // four values.
        if (!std::isfinite(corner.at.x + corner.at.y + corner.radius + corner.height)) {
            Refuse(fmt::format("corner {} holds a value that is not a number", i + 1));
        }
        // Two equal neighbours, the last and first corner included, would leave a side without a
        // direction to normalize.
        if (corner.at == corners[(i + 1) % corners.size()].at) Refuse(fmt::format("corner {} is repeated", i + 1));
        if (corner.radius != 0 && corner.radius < MIN_RADIUS) {
            Refuse(fmt::format("corner {} is tighter than {} m", i + 1, MIN_RADIUS));
        }
        if (corner.width != 0) checkWidth(corner.width);
        // A run-off left at its defaults is skipped; one with a width but no surface is checked,
        // and refused.
        if (corner.runOff.surface != RoadType::None || corner.runOff.width != 0) checkVerge(corner.runOff);
    }
}

void CircuitLayout::CheckShape() const {
    // Slot 10 stands 50 m behind the line, and one more space makes 55 m.
    const float gridLength = GRID_SPACE.y * (GRID_SLOTS + 1);
    for (const Bend& bend : _bends) {
        if (bend.angle == 0) continue;
        if (bend.begin < LAUNCH_LENGTH) Refuse("the first bend is too near the finish line");
        if (bend.end > _length - gridLength) Refuse("the grid does not fit behind the finish line");
    }

    for (int i = 0; i < count(); ++i) {
        const Section& here = _sections[i];
        if (std::abs(section(i + 1).centre.y - here.centre.y) > MAX_GRADE * spacing()) {
            Refuse(fmt::format("it is too steep at {:.0f} m", here.distance));
        }
        const float innerWall = std::abs(here.WallOffset(here.curvature < 0 ? Left : Right));
        // The bend's radius must exceed the inner wall's offset by the minimum: with that wall 9 m
        // from the centre, anything below 13 m is refused.
        if (std::abs(here.curvature) * (innerWall + MIN_INNER_WALL_RADIUS) > 1) {
            Refuse(fmt::format("the inner wall folds at {:.0f} m", here.distance));
        }
        for (int j = i + 1; j < count(); ++j) {
            const Section& there = _sections[j];
            // The remainder gives the shorter way round the ring: sections 990 m apart on a 1000 m
            // lap are only 10 m apart.
            if (std::abs(std::remainder(there.distance - here.distance, _length)) < SAME_STRETCH) continue;
            const Vector3 gap{there.centre.x - here.centre.x, 0, there.centre.z - here.centre.z};
            // Takes the wall of each section that faces the other; the gap points away from
            // `here`, hence the opposite test for `there`. Two walls at 9 m need 9 + 9 + 6 = 24 m.
            // Height is left out, so a road crossing over another is refused too.
            const float needed = std::abs(here.WallOffset(glm::dot(gap, here.right) < 0 ? Left : Right)) +
                                 std::abs(there.WallOffset(glm::dot(gap, there.right) > 0 ? Left : Right)) +
                                 MIN_WALL_GAP;
            if (glm::dot(gap, gap) < needed * needed) {
                Refuse(fmt::format("it runs into itself at {:.0f} m and {:.0f} m", here.distance, there.distance));
            }
        }
    }
}

}  // namespace vantrel
