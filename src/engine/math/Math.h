#pragma once

// The game's maths types. Space is left-handed: x right, y up, z forward, in metres. Angles are degrees.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>

#include <glm/common.hpp>
#include <glm/ext/matrix_float3x3.hpp>
#include <glm/ext/matrix_float4x4.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/ext/vector_int2.hpp>
#include <glm/geometric.hpp>

namespace vantrel {

using Vector2 = glm::vec2;
using Vector2Int = glm::ivec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Color = glm::vec4;       ///< r, g, b, a in 0..1
using Quaternion = glm::quat;  ///< the identity by default; the constructor takes w first
using Matrix4 = glm::mat4;     ///< the identity by default

inline constexpr float PI = 3.14159265358979f;
inline constexpr float DEGREES_TO_RADIANS = PI / 180;
inline constexpr float RADIANS_TO_DEGREES = 57.29578f;

/// Two vectors count as equal when their squared distance is below this.
inline constexpr float EQUALITY_TOLERANCE = 9.9999994e-11f;

inline float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

template <class Vector>
float LengthSquared(const Vector& v) {
    return glm::dot(v, v);
}

template <class Vector>
bool NearlyEqual(const Vector& a, const Vector& b) {
    return LengthSquared(a - b) < EQUALITY_TOLERANCE;
}

/// The unit vector along `v`, or zero when `v` is too short to have a direction.
template <class Vector>
Vector Normalized(const Vector& v) {
    const float length = glm::length(v);
    return length > 1e-5f ? v / length : Vector(0);
}

/// The unsigned angle between two directions, 0..180; 0 when either is zero.
float Angle(const Vector3& from, const Vector3& to);

/// The rotation by Euler angles, applied about z, then x, then y. Positive x drops the nose; positive y turns right.
Quaternion Euler(const Vector3& degrees);
inline Quaternion Euler(float x, float y, float z) {
    return Euler(Vector3(x, y, z));
}

/// The Euler angles of a rotation, each in 0..360.
Vector3 EulerAngles(const Quaternion& rotation);

Quaternion AngleAxis(float degrees, const Vector3& axis);

/// The rotation whose z axis is `forward` and whose y axis leans toward `up`; the identity for a zero `forward`.
Quaternion LookRotation(const Vector3& forward, const Vector3& up = {0, 1, 0});

/// The shortest rotation that turns one direction into another.
Quaternion FromToRotation(const Vector3& from, const Vector3& to);

inline Quaternion Inverse(const Quaternion& q) {
    return {q.w, -q.x, -q.y, -q.z};
}

/// Normalised linear interpolation along the short way; `t` is clamped to 0..1.
inline Quaternion Nlerp(const Quaternion& from, const Quaternion& to, float t) {
    t = Clamp01(t);
    const float cosine = from.x * to.x + from.y * to.y + from.z * to.z + from.w * to.w;
    const Quaternion q = from * (1 - t) + to * (cosine < 0 ? -t : t);
    return q * (1 / std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w));
}

/// The matrix that scales, then rotates, then moves.
Matrix4 Compose(const Vector3& position, const Quaternion& rotation, const Vector3& scale = Vector3(1));

inline Vector3 MultiplyPoint(const Matrix4& m, const Vector3& p) {
    return Vector3(m[0] * p.x + m[1] * p.y + m[2] * p.z + m[3]);
}

inline Vector3 MultiplyVector(const Matrix4& m, const Vector3& v) {
    return Vector3(m[0] * v.x + m[1] * v.y + m[2] * v.z);
}

/// A rectangle given by its lowest corner and its size.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    Vector2 min() const { return {x, y}; }
    Vector2 max() const { return {x + width, y + height}; }
    Vector2 size() const { return {width, height}; }
    Vector2 center() const { return {x + width / 2, y + height / 2}; }
    bool Contains(const Vector2& p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    bool operator==(const Rect&) const = default;
};

/// An axis-aligned box, empty until it is given a point.
struct Bounds {
    Vector3 min{INFINITY};
    Vector3 max{-INFINITY};

    bool isEmpty() const { return min.x > max.x; }
    Vector3 center() const { return (min + max) * 0.5f; }
    Vector3 size() const { return max - min; }
    Vector3 extents() const { return size() * 0.5f; }

    void Encapsulate(const Vector3& point) { Encapsulate(Bounds{point, point}); }
    void Encapsulate(const Bounds& other) {
        min = glm::min(min, other.min);
        max = glm::max(max, other.max);
    }

    bool Intersects(const Bounds& other) const {
        return min.x <= other.max.x && max.x >= other.min.x && min.z <= other.max.z && max.z >= other.min.z &&
               min.y <= other.max.y && max.y >= other.min.y;
    }

    /// The bounds of this box after the transformation.
    Bounds Transformed(const Matrix4& matrix) const;
};

struct Ray {
    Vector3 origin;
    Vector3 direction;  ///< of unit length

    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

/// A set of the layers 0..31. Authored as a list of layer numbers, or `all`.
struct LayerMask {
    std::uint32_t bits = 0;

    static constexpr LayerMask All() { return {~0u}; }
    static constexpr LayerMask Of(std::initializer_list<int> layers) {
        LayerMask mask;
        for (int layer : layers) mask.bits |= 1u << layer;
        return mask;
    }

    constexpr bool Contains(int layer) const { return (bits >> layer & 1) != 0; }
    bool operator==(const LayerMask&) const = default;
};

}  // namespace vantrel
