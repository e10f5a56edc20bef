#pragma once

// Small pieces of arithmetic that the whole race shares. None of them divides by zero.

#include "engine/math/Math.h"

namespace vantrel {

/// The share of a fade that one frame covers. A fade of no length is over at once.
inline float FadeRatio(float deltaTime, float fadeTime) {
    return fadeTime > 0 ? deltaTime / fadeTime : 1;
}

/// `part` as a fraction of `whole`; 0 when there is no whole.
inline float RatioOf(float part, float whole) {
    return whole != 0 ? part / whole : 0;
}

inline Vector3 Flat(const Vector3& vector) {
    return {vector.x, 0, vector.z};
}

inline Vector3 FlatDirection(const Vector3& vector) {
    return Normalized(Flat(vector));
}

}  // namespace vantrel
