/*
 * Builds the barriers along both walls, span by span between the roadway's stations. BarrierAt
 * chooses the barrier for the middle of each span, and that side's WallBuilder turns it into
 * strips of faces and posts. The builder carries the metres run along its wall from one span to
 * the next, so that pictures, sponsors and posts continue across the joints; spans must therefore
 * be added in order. A span that no fencing covers throws.
 */
#include "content/scenery/Barriers.h"

#include "content/scenery/Faces.h"
#include "content/scenery/Roadway.h"
#include "content/scenery/SceneryMeshes.h"
#include "engine/math/Random.h"

namespace vantrel {
namespace {

using Side = CircuitLayout::Side;

constexpr float WARNING_RADIUS = 62;  // Tighter bends get arrows.
constexpr float SPONSOR_LENGTH = 30;  // Metres of boards for each.

// Measures forward from the stretch's start, round the lap if need be. With a lap of 1000 m and a
// stretch from 900 to 1100, a distance of 50 is 150 m in, within the 200. A stretch over the start
// line has to end beyond the lap's length, as here.
bool Holds(const CircuitLayout& layout, const Vector2& stretch, float distance) {
    return glm::mod(distance - stretch.x, layout.length()) <= stretch.y - stretch.x;
}

const Barrier& BarrierAt(const CircuitLayout& layout, const CircuitLook& look, Side side, float distance) {
    static const Catalogued<Barrier> WARNING{"Arrows"};
    const Barrier* barrier = nullptr;
    for (const CircuitLook::Fencing& fencing : look.barriers) {
        // There is no early exit, so the last fencing that covers the place wins, and a look can
        // list a general barrier first and exceptions after it.
        if (fencing.Covers(side) && Holds(layout, fencing.On(layout), distance)) barrier = &*fencing.kind;
    }
    if (!barrier)
        throw CircuitError(layout.plan().name + ": a wall has no barrier at " + std::to_string(distance) + " m");
    // Arrows replace only a plain barrier, on the outside of the bend: a radius of 50 gets them,
    // one of 62 does not. An angle of 0 rules a bend out whatever its radius.
    for (const CircuitLayout::Bend& bend : layout.bends()) {
        const bool tight = bend.angle != 0 && bend.radius < WARNING_RADIUS;
        if (barrier->plain && tight && side == bend.outside() && distance > bend.begin && distance < bend.end) {
            return *WARNING;
        }
    }
    return *barrier;
}

/// Walks along one wall, from station to station.
class WallBuilder {
public:
    WallBuilder(SceneryMeshes& meshes, const CircuitLayout& layout, Side side)
        : _meshes(meshes), _layout(layout), _side(side) {}

    /// A span is cut where its sponsor changes, so that no board is half one's and half another's.
    void Add(const Barrier& barrier, int from, int to) {
        _from = from;
        _to = to;
        _begin = _end;
        // Measured at the wall itself, so the outer wall of a bend gains more metres than the
        // inner one.
        _end += glm::distance(PointAt(from, {0, 0}), PointAt(to, {0, 0}));
        // The last multiple of 30 m in the span, or its start if there is none. A span from 50 to
        // 70 is cut at 60; one from 65 to 85 gets an empty first piece. Only one cut is made, so
        // spans should be no longer than 30 m.
        const float change = std::max(std::floor(_end / SPONSOR_LENGTH) * SPONSOR_LENGTH, _begin);
        for (const Barrier::Strip& strip : barrier.strips) {
            if (strip.surface->shuffled) AddStrip(strip, _begin, change);
            AddStrip(strip, strip.surface->shuffled ? change : _begin, _end);
        }
        if (barrier.posts) AddPosts(barrier);
    }

private:
    Vector3 PointAt(int section, const Vector2& profile) const {
        const CircuitLayout::Section& at = _layout.section(section);
        return at.At(at.WallOffset(_side) + static_cast<float>(_side) * profile.x) + Vector3(0, profile.y, 0);
    }

    // `run` is in metres along the wall, between `_begin` and `_end`. The span must have some
    // length, or this divides by zero.
    Vector3 PointAlong(float run, const Vector2& profile) const {
        return glm::mix(PointAt(_from, profile), PointAt(_to, profile), (run - _begin) / (_end - _begin));
    }

    /// The texture spans the profile once, and repeats along the wall.
    void AddStrip(const Barrier::Strip& strip, float begin, float end) {
        const Surface& surface = *strip.surface;
        // Taken at the middle of the piece, well away from the cuts: 50 to 60 gives 1 and 60 to 70
        // gives 2. The term with the side sets the two walls' sponsors apart.
        const int sponsor = static_cast<int>((begin + end) / 2 / SPONSOR_LENGTH) + 2 * (1 + _side);
        const Rect row = surface.Row(surface.shuffled ? sponsor : 0);
        // Seen from the road, the way of the race runs to the right on the left wall but to the
        // left on the right wall. Reversing u there keeps pictures readable, unless the strip is
        // directed.
        const float way = strip.directed || _side == CircuitLayout::Left ? 1 : -1;
        const Vector2 u = Vector2(begin, end) * way / surface.size.x;

        // Lengths along the profile, so that the texture is spread by distance and not by point.
        // Edges of 0.2 and 0.6 m give shares of 0, 0.25 and 1; with a foot of 0.5, the light at
        // 0.25 is 0.625.
        std::vector<float> climbs{0};
        for (std::size_t i = 1; i < strip.profile.size(); ++i) {
            climbs.push_back(climbs.back() + glm::distance(strip.profile[i - 1], strip.profile[i]));
        }
        Shape faces;
        for (std::size_t i = 1; i < strip.profile.size(); ++i) {
            const Vector2 shares = Vector2(climbs[i - 1], climbs[i]) / climbs.back();
            const Vector2 v = row.y + row.height * shares;
            const Color low = Faces::Shaded(strip.color, glm::mix(strip.foot, 1.0f, shares.x));
            const Color high = Faces::Shaded(strip.color, glm::mix(strip.foot, 1.0f, shares.y));
            Faces::Add(faces,
                       {PointAlong(begin, strip.profile[i - 1]), PointAlong(begin, strip.profile[i]),
                        PointAlong(end, strip.profile[i]), PointAlong(end, strip.profile[i - 1])},
                       {{{u.x, v.x}, {u.x, v.y}, {u.y, v.y}, {u.y, v.x}}}, Faces::Colors{low, high, high, low});
        }
        // The same order of corners faces away from the road on this side.
        if (_side == CircuitLayout::Right) faces.Flip();
        _meshes.ShapeOf(surface, SceneryMeshes::Kind::Standing, strip.reach).Add(faces);
    }

    void AddPosts(const Barrier& barrier) {
        const Quaternion facing = LookRotation(_layout.section(_from).right * static_cast<float>(_side));
        // Posts stand at multiples of `every`, which must be above 0 for the loop to end. With 4,
        // a span from 10 to 20 gets 12 and 16; the one at 20 falls to the next span, so no joint
        // gets two.
        for (float run = std::ceil(_begin / barrier.every) * barrier.every; run < _end; run += barrier.every) {
            _meshes.Place(*barrier.posts, Compose(PointAlong(run, {0, 0}), facing), _random);
        }
    }

    SceneryMeshes& _meshes;
    const CircuitLayout& _layout;
    Side _side;
    int _from = 0, _to = 0;      ///< The sections at the ends of the span in hand,
    float _begin = 0, _end = 0;  ///< and their metres along the wall.
    RandomGenerator _random;
};

}  // namespace

void AddBarriers(SceneryMeshes& meshes, const Roadway& roadway, const CircuitLook& look) {
    const std::vector<int>& stations = roadway.stations();
    for (const Side side : CircuitLayout::SIDES) {
        WallBuilder wall(meshes, roadway.layout(), side);
        for (std::size_t i = 0; i + 1 < stations.size(); ++i) {
            // Halved as a float, after the call: sections 3 and 6 meet at 4.5, which halving the
            // integers would cut to 4.
            const float middle = roadway.DistanceOf(stations[i] + stations[i + 1]) / 2;
            wall.Add(BarrierAt(roadway.layout(), look, side, middle), stations[i], stations[i + 1]);
        }
    }
}

}  // namespace vantrel
