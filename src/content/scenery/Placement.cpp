/*
 * Finds a position, turn and height for each model and hands it to the meshes, while the plots
 * remember the ground used. A landmark must fit or the build stops; boards, rows and scatters go
 * through `TryToPut`, which passes over what has no fit place. Stands are first laid out flat,
 * beside the road or on a grid, and get their height in `Put`. The plots and one random generator
 * serve every step, so a change to an early step can shift the later ones.
 */
#include "content/scenery/Placement.h"

#include <glm/gtc/quaternion.hpp>

#include "content/scenery/Faces.h"
#include "content/scenery/Noise.h"
#include "content/scenery/Plots.h"
#include "content/scenery/SceneryMeshes.h"
#include "content/scenery/Terrain.h"
#include "engine/math/Random.h"

namespace vantrel {
namespace {

using Side = CircuitLayout::Side;

constexpr float CLUMP_SPACING = 90;
constexpr float STEEPEST_PLOT = 0.3f;  // Rise over run, for what is built.

// The height in `position` has no meaning until `Put` sets it; the tests before that use x and z.
// `rotation` has no default here, so it must be set before `toWorld`.
struct Stand {
    const SceneryModel* model;
    Vector3 position{0};
    Quaternion rotation;
    float scale = 1;

    Matrix4 toWorld() const { return Compose(position, rotation, Vector3(scale)); }
};

class Placer {
public:
    Placer(SceneryMeshes& meshes, const CircuitLayout& layout, const CircuitLook& look, const Terrain& terrain)
        : _meshes(meshes), _layout(layout), _look(look), _terrain(terrain), _plots(layout) {}

    void Span(const SceneryModel& model, float distance) {
        // Takes its ground without asking whether it is free, and keeps the height of the road
        // rather than that of the terrain.
        const Matrix4 toWorld = SpanAt(_layout, distance);
        _plots.Take(model.footprint(), toWorld);
        _meshes.Place(model, toWorld, _random);
    }

    void Add(const CircuitLook::Landmark& landmark) {
        const float distance = landmark.at.On(_layout);
        // Both sides and no position mean a model over the road; gap, turn and scale play no part
        // then.
        if (!landmark.position && landmark.side == CircuitLook::Sides::Both) return Span(*landmark.model, distance);

        Stand stand{.model = &*landmark.model, .scale = landmark.scale};
        if (landmark.position) {
            stand.position = {landmark.position->x, 0, landmark.position->y};
            stand.rotation = Euler(0, landmark.turn, 0);
        } else {
            const Side side = landmark.side == CircuitLook::Sides::Left ? CircuitLayout::Left : CircuitLayout::Right;
            MoveBeside(stand, distance, side, landmark.gap, landmark.turn);
        }
        if (!_plots.IsFree(stand.model->footprint(), stand.toWorld())) {
            throw CircuitError(_layout.plan().name + ": the landmark '" + landmark.model.name() + "' has no room");
        }
        // The lowest corner sets the height, so that no corner hangs in the air.
        Put(stand, GroundUnder(stand).min.y);
    }

    void AddBrakingBoards(const CircuitLayout::Bend& bend, float straight) {
        constexpr float GAP = 1.3f;
        for (const int metres : {50, 100, 150}) {
            // A straight of 120 gets the boards for 50 and 100, so none stands before the exit of
            // the last bend.
            if (metres > straight) break;
            Stand stand{&*Catalogued<SceneryModel>("Board " + std::to_string(metres))};
            MoveBeside(stand, bend.begin - metres, bend.outside(), GAP, 90);
            TryToPut(stand);
        }
    }

    void Add(const CircuitLook::Row& row, Side side) {
        constexpr float NUDGE = 0.75f;
        constexpr int PATIENCE = 24;  // Nudges before another model is tried.
        const Vector2 stretch = row.On(_layout);
        Stand stand = Pick(row.models);
        int misses = 0;
        for (float distance = stretch.x; distance <= stretch.y;) {
            MoveBeside(stand, distance, side, row.gap.x + _random.Range(0.0f, row.gap.y), row.turn);
            const bool placed = TryToPut(stand);
            const float shoulder = placed ? stand.model->footprint().width * stand.scale / 2 : NUDGE;
            // With `every` the step is fixed, hit or miss. Otherwise a model 6 wide, placed at
            // 100, moves the row on to 103, and the next one is nudged by 0.75 until it clears its
            // neighbour.
            distance += row.every > 0 ? row.every : shoulder;
            // A model that does not fit is kept while it is nudged along, so that wide ones get
            // their chance. Misses add up over the whole row, not per model.
            if (placed || row.every > 0 || ++misses % PATIENCE == 0) stand = Pick(row.models);
        }
    }

    void Add(const CircuitLook::Scatter& scatter) {
        const Vector2 least = scatter.area ? scatter.area->min() : Faces::Level(_layout.bounds().min) - scatter.gaps.y;
        const Vector2 most = scatter.area ? scatter.area->max() : Faces::Level(_layout.bounds().max) + scatter.gaps.y;
        const int seed = _random.Range(0, 1000);
        for (float z = least.y; z <= most.y; z += scatter.every.y) {
            for (float x = least.x; x <= most.x; x += scatter.every.x) {
                const Vector2 shift{_random.Range(-0.5f, 0.5f), _random.Range(-0.5f, 0.5f)};
                // A jitter of 1 moves a place by up to half a cell either way.
                const Vector2 place = Vector2(x, z) + shift * scatter.every * scatter.jitter;
                const float clearance = _terrain.ClearanceAt(place);
                if (clearance < scatter.gaps.x || clearance > scatter.gaps.y) continue;
                // A cover of 0.25 keeps the places where the noise is at most -0.5; a cover of 1
                // keeps them all. The noise changes slowly over the land, so what is kept forms
                // clumps.
                if (Noise::Smooth(place / CLUMP_SPACING, seed) > 2 * scatter.cover - 1) continue;
                Stand stand = Pick(scatter.models);
                stand.position = {place.x, 0, place.y};
                stand.rotation = Euler(0, stand.model->wild ? _random.Range(0.0f, 360.0f) : scatter.turn, 0);
                TryToPut(stand);
            }
        }
    }

private:
    Stand Pick(const std::vector<Catalogued<SceneryModel>>& models) {
        const SceneryModel& model = *models.at(_random.Range(0, static_cast<int>(models.size())));
        return {.model = &model, .scale = _random.Range(model.scales.x, model.scales.y)};
    }

    void MoveBeside(Stand& stand, float distance, Side side, float gap, float turn) {
        const CircuitLayout::Section& at = _layout.section(_layout.IndexAt(distance));
        const auto outward = static_cast<float>(side);
        const Rect footprint = stand.model->footprint();
        const float radians = turn * DEGREES_TO_RADIANS;
        // How far the turned footprint reaches from the model's origin towards the road. With a
        // front edge at -3 and a width of 8 that is 3 at a turn of 0 and 4 at 90, so the gap runs
        // from the wall to the footprint's edge, not to its origin.
        const float front = -footprint.y * std::cos(radians) + footprint.width / 2 * std::abs(std::sin(radians));
        stand.position = _layout.PointAt(distance, at.WallOffset(side) + outward * (gap + front * stand.scale));
        const float yaw = stand.model->wild ? _random.Range(0.0f, 360.0f) : -outward * turn;
        // Looking outward leaves the low z side of the model, its front, towards the road. The
        // sign of the turn flips with the side, so the two sides mirror each other.
        stand.rotation = LookRotation(at.right * outward) * Euler(0, yaw, 0);
    }

    std::array<Vector2, 4> CornersOf(const Stand& stand) const {
        std::array<Vector2, 4> corners = Faces::Over(stand.model->footprint());
        for (Vector2& corner : corners) corner = Faces::Level(MultiplyPoint(stand.toWorld(), {corner.x, 0, corner.y}));
        return corners;
    }

    Bounds GroundUnder(const Stand& stand) const {
        Bounds ground;
        for (const Vector2& corner : CornersOf(stand)) {
            // Under a floating model the ground is level, so it never counts as too steep.
            ground.Encapsulate(
                {corner.x, stand.model->floats ? _look.water.level : _terrain.HeightAt(corner), corner.y});
        }
        return ground;
    }

    bool TryToPut(const Stand& stand) {
        for (const Vector2& corner : CornersOf(stand)) {
            // Each corner must be wet for a floating model and dry for any other.
            if (_terrain.IsWet(corner) != stand.model->floats) return false;
        }
        const Bounds ground = GroundUnder(stand);
        // The run is the diagonal of the ground's bounds, rise included: on 3 by 4, a rise of 1.5
        // passes and 1.6 does not.
        if (!stand.model->wild && ground.size().y > STEEPEST_PLOT * glm::length(ground.size())) return false;
        if (!_plots.IsFree(stand.model->footprint(), stand.toWorld())) return false;
        Put(stand, ground.min.y);
        return true;
    }

    // Tests nothing itself, so callers ask the plots first. It works on a copy, and the caller's
    // stand keeps its old height.
    void Put(Stand stand, float height) {
        stand.position.y = height;
        _plots.Take(stand.model->footprint(), stand.toWorld());
        _meshes.Place(*stand.model, stand.toWorld(), _random);
    }

    SceneryMeshes& _meshes;
    const CircuitLayout& _layout;
    const CircuitLook& _look;
    const Terrain& _terrain;
    Plots _plots;
    RandomGenerator _random;
};

}  // namespace

Matrix4 SpanAt(const CircuitLayout& layout, float distance) {
    const CircuitLayout::Section& at = layout.section(layout.IndexAt(distance));
    const float left = at.WallOffset(CircuitLayout::Left), right = at.WallOffset(CircuitLayout::Right);
    // Walls at -7 and 9 give a centre at 1 and a width of 16 to stretch over; height and depth
    // keep their size.
    return Compose(at.At((left + right) / 2), LookRotation(at.forward), {(right - left) / SceneryModel::SPAN, 1, 1});
}

void PlaceModels(SceneryMeshes& meshes, const CircuitLayout& layout, const CircuitLook& look, const Terrain& terrain) {
    constexpr float SLOW_RADIUS = 70;
    Placer placer(meshes, layout, look, terrain);
    placer.Span(*Catalogued<SceneryModel>("Gantry"), 0);
    for (const CircuitLook::Landmark& landmark : look.landmarks) placer.Add(landmark);

    float lastExit = 0;
    for (const CircuitLayout::Bend& bend : layout.bends()) {
        // An entry without an angle is straight road and must not cut short the run-up. Fast bends
        // get no boards, yet they do end the straight.
        if (bend.angle == 0) continue;
        if (bend.radius < SLOW_RADIUS) placer.AddBrakingBoards(bend, bend.begin - lastExit);
        lastExit = bend.end;
    }
    for (const CircuitLook::Row& row : look.rows) {
        for (const Side side : CircuitLayout::SIDES) {
            if (row.Covers(side)) placer.Add(row, side);
        }
    }
    for (const CircuitLook::Scatter& scatter : look.scatters) placer.Add(scatter);
}

}  // namespace vantrel
