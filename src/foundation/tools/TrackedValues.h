#pragma once

// Values that remember where they were, or where they are going.

#include <type_traits>
#include <utility>

#include "foundation/tools/SingleTool.h"

namespace vantrel {

/// A value, the one before it, and whether any write has changed it since that was last asked.
template <class T>
class BeforeNow {
public:
    T before{};

    const T& now() const { return _now; }
    void setNow(const T& value) {
        before = std::exchange(_now, value);
        if constexpr (std::is_arithmetic_v<T>) {
            _isChanged |= _now != before;
        } else {
            _isChanged |= !NearlyEqual(_now, before);
        }
    }

    /// Reading it clears it.
    bool isChanged() { return std::exchange(_isChanged, false); }
    void Reset() { *this = {}; }

private:
    T _now{};
    bool _isChanged = false;
};

using floatBeforeNow = BeforeNow<float>;
using intBeforeNow = BeforeNow<int>;
using Vector3BeforeNow = BeforeNow<Vector3>;

/// A value that steps toward its target without passing it.
class floatFollow {
public:
    float value = 0;
    float target = 0;

    floatFollow() = default;
    explicit floatFollow(float value) : value(value) {}

    float Update(float follow) {
        _isChanged |= value != target;
        value = SingleTool::LerpValue(value, target, follow);
        return value;
    }
    float Update(float newTarget, float follow) {
        target = newTarget;
        return Update(follow);
    }

    /// Reading it clears it.
    bool isChanged() { return std::exchange(_isChanged, false); }
    void Reset() { *this = {}; }

private:
    bool _isChanged = false;
};

/// A value that bounces between two bounds.
struct floatPingPong {
    float value = 0;
    float rangeMin = 0;
    float rangeMax = 0;
    float direction = 1;  ///< +1 or -1

    void setRange(float range) {
        rangeMin = -range;
        rangeMax = range;
    }

    float Update(float addValue) {
        value += direction * addValue;
        if (value <= rangeMin || value >= rangeMax) {
            value = value <= rangeMin ? rangeMin : rangeMax;
            direction = -direction;
        }
        return value;
    }

    void Reset() {
        value = 0;
        direction = 1;
    }
};

}  // namespace vantrel
