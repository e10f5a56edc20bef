#pragma once

#include <type_traits>

#include "engine/math/Random.h"
#include "foundation/tools/ColorTool.h"

namespace vantrel {

class Node;

/// A range that includes both of its bounds. Authored as `[min, max]`.
template <class T>
struct MinMax {
    T min = 0;
    T max = 0;

    T Clamp(T value) const { return value < min ? min : value > max ? max : value; }
    bool Contains(T value) const { return min <= value && value <= max; }
    T random() const { return Random::Range(min, std::is_integral_v<T> ? max + 1 : max); }

    void Read(const Node& node);
};

using floatMinMax = MinMax<float>;
using intMinMax = MinMax<int>;

struct ColorMinMax {
    Color min = ColorTool::black;
    Color max = ColorTool::white;

    Color Lerp(float t) const { return ColorTool::Lerp(min, max, t); }

    void Read(const Node& node);
};

}  // namespace vantrel
