/*
 * Derives a whole circuit from its plan in the constructor and then answers where things lie on
 * it. The steps share _sections, _bends and _length, and each builds on what earlier ones stored.
 * Heights, widths and verges follow one pattern: write a value per section from the bends, then
 * let SmoothRing blend the jumps. Queries take distances along the lap and wrap them round the
 * ring.
 */
#include "content/circuit/CircuitLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/assets/Fields.h"

namespace vantrel {
namespace {

constexpr float KERB_MAX_RADIUS = 160;  // Faster bends need no kerb.
constexpr float KERB_LEAD = 9;
constexpr float EXIT_LENGTH = 36;  // How far past a bend a rider still drifts wide.
constexpr float RACING_LINE_MARGIN = 1.8f;
constexpr int WIDTH_SMOOTHING = 40;
constexpr int VERGE_SMOOTHING = 30;
constexpr int HEIGHT_SMOOTHING = 160;

}  // namespace

std::shared_ptr<CircuitLayout> CircuitLayout::Load(const std::string& path) {
    const Node* file = Resources::FindNode(path);
    return file ? std::make_shared<CircuitLayout>(ReadAs<CircuitPlan>(*file)) : nullptr;
}

const CircuitLayout& CircuitLayout::NamedBy(const Node& path) {
    // The local pointer ends with this call, so the returned reference relies on the layout being
    // kept alive by Resources.
    const std::shared_ptr<CircuitLayout> layout = Resources::Load<CircuitLayout>(path.text());
    if (!layout) path.Fail("there is no circuit '" + path.text() + "'");
    return *layout;
}

// The order matters. Directions come before heights, so that forward and right stay level;
// CheckShape needs the walls that widths and roadsides place; the racing line needs the half
// widths. A throw from either check leaves no layout behind.
CircuitLayout::CircuitLayout(CircuitPlan plan) : _plan(std::move(plan)) {
    CheckPlan();
    TraceCentreLine();
    SetDirections();
    SetHeights();
    SetWidths();
    SetRoadsides();
    CheckShape();
    SetRacingLine();
    SetBounds();
}

int CircuitLayout::IndexAt(float distance) const {
    // On a 1000 m lap of 334 sections, -5 m is -1.67 spacings, which rounds to -2 and wraps to
    // section 332.
    return Wrap(static_cast<int>(std::lround(distance / spacing())));
}

Vector3 CircuitLayout::PointAt(float distance, float offset) const {
    const float position = distance / spacing();
    // Floor, not truncation, keeps the fraction between 0 and 1 for negative distances: -1.67 lies
    // a third of the way from section -2 to -1.
    const float whole = std::floor(position);
    const int index = static_cast<int>(whole);
    return glm::mix(section(index).At(offset), section(index + 1).At(offset), position - whole);
}

CircuitLayout::Place CircuitLayout::Locate(const Vector3& position) const {
    Place place;
    float nearest = std::numeric_limits<float>::max();
    for (int i = 0; i < count(); ++i) {
        // Height is ignored, and of equally near sections the first one wins.
        const Vector2 gap{position.x - _sections[i].centre.x, position.z - _sections[i].centre.z};
        if (glm::dot(gap, gap) < nearest) {
            nearest = glm::dot(gap, gap);
            place.section = i;
        }
    }
    const Section& found = _sections[place.section];
    place.offset = glm::dot(position - found.centre, found.right);
    // An offset of -8 with the left wall at 9 m gives 8 - 9 = -1, a metre inside.
    place.clearance = std::abs(place.offset) - std::abs(found.WallOffset(place.offset < 0 ? Left : Right));
    return place;
}

Vector3 CircuitLayout::GridSlot(int slot) const {
    // Slot 1 stands 5 m behind the line and 2.6 m to the right, slot 2 stands 10 m behind and 2.6
    // m to the left.
    return PointAt(-GRID_SPACE.y * static_cast<float>(slot), slot % 2 == 1 ? GRID_SPACE.x : -GRID_SPACE.x);
}

template <class Action>
void CircuitLayout::ForSections(float from, float to, Action action) {
    // Both ends are rounded to the nearest section and included. Indices are wrapped only when
    // handed to the action, so a range may cross the finish line: -9 to 3 m at 3 m spacing visits
    // sections -3 to 1.
    const long last = std::lround(to / spacing());
    for (long i = std::lround(from / spacing()); i <= last; ++i) action(Wrap(static_cast<int>(i)));
}

// Even grades from bend to bend, rounded off into crests and dips.
void CircuitLayout::SetHeights() {
    std::vector<float> heights(_sections.size());
    for (size_t i = 0; i < _bends.size(); ++i) {
        const size_t next = (i + 1) % _bends.size();
        const float from = _bends[i].middle();
        // The last bend's grade runs over the finish line to the first bend, hence the extra lap
        // length.
        const float span = _bends[next].middle() - from + (next == 0 ? _length : 0);
        ForSections(from, from + span, [&](int index) {
            // Finds how far past `from` the section lies, even across the finish line. On a 1000 m
            // lap with from 900 and span 300, the section at 100 m gives -950, which the remainder
            // turns into 50, and adding 150 makes 200.
            const float along = std::remainder(_sections[index].distance - from - span / 2, _length) + span / 2;
            heights[index] = glm::mix(_plan.corners[i].height, _plan.corners[next].height, along / span);
        });
    }
    // An even grade averages to itself, so this changes mainly the kinks at the bends; the height
    // there ends up near the plan's, not exactly on it.
    SmoothRing(heights, HEIGHT_SMOOTHING);
    for (int i = 0; i < count(); ++i) _sections[i].centre.y = heights[i];
}

void CircuitLayout::SetWidths() {
    std::vector<float> widths(_sections.size(), _plan.width);
    for (size_t i = 0; i < _bends.size(); ++i) {
        const float width = _plan.corners[i].width;
        if (width <= 0) continue;
        // Where the stretches of two bends overlap, the later corner's width wins.
        ForSections(_bends[i].begin - EXIT_LENGTH, _bends[i].end + EXIT_LENGTH,
                    [&](int index) { widths[index] = width; });
    }
    SmoothRing(widths, WIDTH_SMOOTHING);
    for (int i = 0; i < count(); ++i) _sections[i].halfWidth = widths[i] / 2;
}

void CircuitLayout::SetRoadsides() {
    for (Section& each : _sections) each.leftSide = each.rightSide = {false, _plan.verge.surface, _plan.verge.width};

    for (size_t i = 0; i < _bends.size(); ++i) {
        const Bend& bend = _bends[i];
        if (bend.angle == 0) continue;
        const auto inner = [&](int index) -> Roadside& { return _sections[index].roadside(bend.inside()); };
        const auto outer = [&](int index) -> Roadside& { return _sections[index].roadside(bend.outside()); };
        if (bend.radius <= KERB_MAX_RADIUS) {
            // Kerbs are only ever switched on, so those of neighbouring bends add up instead of
            // erasing each other.
            ForSections(bend.begin - KERB_LEAD, bend.end + KERB_LEAD, [&](int index) { inner(index).kerb = true; });
            ForSections(bend.middle(), bend.end + EXIT_LENGTH, [&](int index) { outer(index).kerb = true; });
        }
        const CircuitPlan::Verge& runOff = _plan.corners[i].runOff;
        if (runOff.surface == RoadType::None) continue;
        ForSections(bend.begin, bend.end + EXIT_LENGTH, [&](int index) {
            outer(index).surface = runOff.surface;
            outer(index).width = runOff.width;
        });
    }

    for (const Side side : SIDES) {
        std::vector<float> widths;
        widths.reserve(_sections.size());
        for (const Section& each : _sections) widths.push_back(each.roadside(side).width);
        // Widths ease in and out while surfaces change at once. CheckPlan wants each verge wider
        // than a kerb, and averages of such widths stay wider, so a kerb still fits.
        SmoothRing(widths, VERGE_SMOOTHING);
        for (int i = 0; i < count(); ++i) _sections[i].roadside(side).width = widths[i];
    }
}

// Bends a stiff wire round the lap: each point moves to where its neighbours would have it, long reaches first.
void CircuitLayout::SetRacingLine() {
    constexpr int PASSES = 60;
    const auto point = [&](int index) { return section(index).At(section(index).racingLine); };
    // Reach 8 looks 16 sections ahead and back, about 48 m, and shapes the lap; the shorter
    // reaches then refine it.
    for (const int reach : {8, 4, 2, 1}) {
        for (int pass = 0; pass < PASSES; ++pass) {
            for (int i = 0; i < count(); ++i) {
                const Vector3 near = point(i - reach) + point(i + reach);
                const Vector3 far = point(i - 2 * reach) + point(i + 2 * reach);
                Section& each = _sections[i];
                // The weights 4 and -1 extend the curve through the four neighbours to this point:
                // if all lie at offset 2 on a straight, (4 * 4 - 4) / 6 = 2. Only the sideways
                // part counts, so a point never leaves its section.
                const float wanted = glm::dot((near * 4.0f - far) / 6.0f - each.centre, each.right);
                const float limit = each.halfWidth - RACING_LINE_MARGIN;
                // Stored at once, so later points in the same pass already see it. The narrowest
                // allowed road, 10 m, leaves a limit of 3.2 m, so the range is never reversed.
                each.racingLine = std::clamp(wanted, -limit, limit);
            }
        }
    }
}

void CircuitLayout::SetBounds() {
    for (const Section& each : _sections) {
        for (const Side side : SIDES) _bounds.Encapsulate(each.At(each.WallOffset(side)));
    }
}

}  // namespace vantrel
