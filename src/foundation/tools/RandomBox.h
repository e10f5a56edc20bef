#pragma once

#include <type_traits>
#include <vector>

#include "engine/math/Random.h"
#include "foundation/tools/Vector3Tool.h"

namespace vantrel {

/// A table of values drawn in advance and handed out in turn, again and again. Integers exclude the upper bound.
template <class T>
class RandomBox {
public:
    T presetMinRange{};
    T presetMaxRange = T(std::is_integral_v<T> ? 100 : 1);
    int presetSize = 100;

    /// Draws nothing yet.
    RandomBox() = default;
    RandomBox(T min, T max, int size) : presetMinRange(min), presetMaxRange(max), presetSize(size) { UpdatePreset(); }

    /// Draws the table afresh, and keeps the reading position.
    RandomBox& UpdatePreset() {
        _presets.resize(std::max(presetSize, 1));
        for (T& preset : _presets) preset = Draw();
        return *this;
    }

    T random() {
        if (_presets.empty()) UpdatePreset();
        if (_presetReadIndex >= _presets.size()) _presetReadIndex = 0;
        const T value = _presets[_presetReadIndex];
        _presetReadIndex = (_presetReadIndex + 1) % _presets.size();
        return value;
    }

private:
    T Draw() const {
        if constexpr (std::is_same_v<T, Vector3>) {
            return Vector3Tool::Random(presetMinRange, presetMaxRange, false);
        } else {
            return Random::Range(presetMinRange, presetMaxRange);
        }
    }

    std::vector<T> _presets;
    std::size_t _presetReadIndex = 0;
};

using floatRandomBox = RandomBox<float>;
using intRandomBox = RandomBox<int>;
using Vector3RandomBox = RandomBox<Vector3>;

}  // namespace vantrel
