#pragma once

#include "engine/math/Math.h"

/// Constants and geometry of the plane.
namespace vantrel::Vector2Tool {

inline constexpr Vector2 one{1, 1}, right{1, 0}, up{0, 1}, zero{0, 0};
inline constexpr Vector2 _0_0{0, 0}, _1_0{1, 0}, _0_1{0, 1}, _1_1{1, 1};

/// `t` is clamped to 0..1.
inline Vector2 Lerp(const Vector2& baseVector, const Vector2& targetVector, float t) {
    return baseVector + (targetVector - baseVector) * Clamp01(t);
}

inline float Cross(const Vector2& p, const Vector2& q) {
    return p.x * q.y - p.y * q.x;
}

inline float Sign(const Vector2& v1, const Vector2& v2, const Vector2& v3) {
    return Cross(v1 - v3, v2 - v3);
}

/// Whether `v` lies strictly left of the line from `v1` to `v2`.
inline bool IsLeft(const Vector2& v, const Vector2& v1, const Vector2& v2) {
    return Cross(v2 - v1, v - v1) > 0;
}

inline bool InTriangle(const Vector2& v, const Vector2& v1, const Vector2& v2, const Vector2& v3) {
    const bool side = Sign(v, v2, v3) < 0;
    return side == (Sign(v, v1, v2) < 0) && side == (Sign(v, v3, v1) < 0);
}

inline bool InRectangle(const Vector2& v, const Vector2& v1, const Vector2& v2, const Vector2& v3, const Vector2& v4) {
    return InTriangle(v, v1, v2, v3) || InTriangle(v, v1, v3, v4);
}

/// Whether two segments cross or touch; only then is `vr` set to the point. Parallel ones never do.
inline bool Intersection(const Vector2& line1_v1, const Vector2& line1_v2, const Vector2& line2_v1,
                         const Vector2& line2_v2, Vector2& vr) {
    const Vector2 line1 = line1_v2 - line1_v1;
    const Vector2 line2 = line2_v2 - line2_v1;
    const float d = Cross(line1, line2);
    if (d == 0) return false;

    const float ua = Cross(line2_v1 - line1_v1, line2) / d;
    const float ub = Cross(line2_v1 - line1_v1, line1) / d;
    const bool crosses = ua >= 0 && ua <= 1 && ub >= 0 && ub <= 1;
    if (crosses) vr = line1_v1 + line1 * ua;
    return crosses;
}

}  // namespace vantrel::Vector2Tool
