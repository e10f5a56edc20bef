#pragma once

// Which ground round a circuit is taken, by the road or by a model, in squares of one metre.

#include <cstdint>
#include <vector>

#include "engine/math/Math.h"

namespace vantrel {

class CircuitLayout;

class Plots {
public:
    /// Starts with the road taken, from wall to wall.
    explicit Plots(const CircuitLayout& layout);

    /// A footprint lies in the x and z of a model's own space. Neighbours may touch, but nothing may touch the road.
    bool IsFree(const Rect& footprint, const Matrix4& toWorld) const;
    void Take(const Rect& footprint, const Matrix4& toWorld);

private:
    enum class Use : std::uint8_t { Free, Model, Road };

    /// All that lies far from the circuit shares the last square, which is never taken.
    std::size_t IndexOf(const Vector3& point) const;
    void Mark(const Vector3& point, Use use);

    Vector2 _origin;
    Vector2Int _size;
    std::vector<Use> _squares;
};

}  // namespace vantrel
