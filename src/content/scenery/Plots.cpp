/*
 * Lays a grid over the circuit and its surroundings and marks the squares that the road and the
 * models use. Footprints are sampled point by point through `HoldsAllOver`, both to ask and to
 * mark. Call `IsFree` before `Take`, which does not look at what is already there.
 */
#include "content/scenery/Plots.h"

#include "content/circuit/CircuitLayout.h"
#include "content/scenery/Faces.h"

namespace vantrel {
namespace {

constexpr float MARGIN = 400;
constexpr float STEP = 0.7f;  // Fine enough to meet every square, whichever way a footprint is turned.
constexpr float OVERLAP = 0.9f;

/// Whether the test holds all over a footprint that is shrunk by `inset`.
template <class Test>
bool HoldsAllOver(const Rect& footprint, float inset, const Matrix4& toWorld, Test test) {
    // The least size of 0.01 keeps a narrow footprint from shrinking below nothing, and leaves at
    // least one step to divide by.
    const Vector2 size = glm::max(footprint.size() - 2 * inset, 0.01f);
    const Vector2 least = footprint.center() - size / 2.0f;
    // A side of 2 at scale 1 gets 3 steps, so its points lie 0.67 apart.
    const Vector2Int steps = glm::ceil(size * glm::length(toWorld[0]) / STEP);
    for (int z = 0; z <= steps.y; ++z) {
        for (int x = 0; x <= steps.x; ++x) {
            const Vector2 place = least + size * Vector2(x, z) / Vector2(steps);
            if (!test(MultiplyPoint(toWorld, {place.x, 0, place.y}))) return false;
        }
    }
    return true;
}

}  // namespace

// `_squares` is sized from `_size`, which must stay declared before it. The one extra square is
// the shared one.
Plots::Plots(const CircuitLayout& layout)
    : _origin(Faces::Level(layout.bounds().min) - MARGIN),
      _size(Faces::Level(layout.bounds().size()) + 2 * MARGIN),
      _squares(static_cast<std::size_t>(_size.x) * _size.y + 1, Use::Free) {
    for (float distance = 0; distance < layout.length(); distance += STEP / 2) {
        const CircuitLayout::Section& section = layout.section(layout.IndexAt(distance));
        const Vector3 left = layout.PointAt(distance, section.WallOffset(CircuitLayout::Left));
        const Vector3 right = layout.PointAt(distance, section.WallOffset(CircuitLayout::Right));
        const float steps = std::ceil(glm::distance(left, right) / STEP);
        for (float step = 0; step <= steps; ++step) Mark(glm::mix(left, right, step / steps), Use::Road);
    }
}

std::size_t Plots::IndexOf(const Vector3& point) const {
    const Vector2Int square = glm::floor(Faces::Level(point) - _origin);
    const bool within = square.x >= 0 && square.y >= 0 && square.x < _size.x && square.y < _size.y;
    return within ? square.y * _size.x + square.x : _squares.size() - 1;
}

void Plots::Mark(const Vector3& point, Use use) {
    const std::size_t index = IndexOf(point);
    // The order of `Use` is a ranking: a model that spans the road leaves it marked as road.
    if (index + 1 < _squares.size()) _squares[index] = std::max(_squares[index], use);
}

bool Plots::IsFree(const Rect& footprint, const Matrix4& toWorld) const {
    const auto isFree = [&](const Vector3& point) { return _squares[IndexOf(point)] == Use::Free; };
    const auto isOffRoad = [&](const Vector3& point) { return _squares[IndexOf(point)] != Use::Road; };
    // A footprint 4 wide is tested against neighbours over its middle 2.2 and against the road
    // over the full 4; `Take` then marks 3.1.
    return HoldsAllOver(footprint, OVERLAP, toWorld, isFree) && HoldsAllOver(footprint, 0, toWorld, isOffRoad);
}

void Plots::Take(const Rect& footprint, const Matrix4& toWorld) {
    HoldsAllOver(footprint, OVERLAP / 2, toWorld, [&](const Vector3& point) {
        Mark(point, Use::Model);
        return true;
    });
}

}  // namespace vantrel
