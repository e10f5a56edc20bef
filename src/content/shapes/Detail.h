#pragma once

// How finely a model is built for the distance it is seen from.

#include <algorithm>
#include <array>

namespace vantrel {

struct Detail {
    static constexpr int LEVELS = 3;

    /// Metres from the camera up to which each level serves.
    static constexpr std::array<float, LEVELS> DISTANCES{9, 32, 300};

    /// 0 close up, 1 across the road, 2 far off.
    int level = 0;

    template <typename T>
    T pick(T close, T middle, T far) const {
        return std::array{close, middle, far}[level];
    }

    /// Segments between the control points of a curve.
    int steps() const { return pick(2, 1, 1); }

    /// Sides of a round part of this radius in metres.
    int sides(float radius) const {
        return std::min(pick(5, 4, 3) + static_cast<int>(radius * pick(140, 45, 20)), pick(18, 10, 6));
    }
};

}  // namespace vantrel
