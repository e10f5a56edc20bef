#pragma once

#include "foundation/tools/SingleTool.h"
#include "foundation/tools/Vector2Tool.h"

namespace vantrel {

/// Constants and geometry of space. The plane operations work on x and y, or, with a name that ends in `Z`, on the
/// ground plane as it is seen from above.
namespace Vector3Tool {

inline constexpr Vector3 back{0, 0, -1}, down{0, -1, 0}, forward{0, 0, 1}, left{-1, 0, 0};
inline constexpr Vector3 one{1, 1, 1}, right{1, 0, 0}, up{0, 1, 0}, zero{0, 0, 0};

/// `t` is clamped to 0..1.
inline Vector3 Lerp(const Vector3& baseVector, const Vector3& targetVector, float t) {
    return baseVector + (targetVector - baseVector) * Clamp01(t);
}

/// Steps each component by `v` toward the target without passing it.
inline Vector3 LerpValue(const Vector3& baseVector, const Vector3& targetVector, float v) {
    return {SingleTool::LerpValue(baseVector.x, targetVector.x, v),
            SingleTool::LerpValue(baseVector.y, targetVector.y, v),
            SingleTool::LerpValue(baseVector.z, targetVector.z, v)};
}

inline Vector3 To180Angle(const Vector3& v) {
    return {SingleTool::To180Angle(v.x), SingleTool::To180Angle(v.y), SingleTool::To180Angle(v.z)};
}
inline Vector3 LerpAngles(const Vector3& baseVector, const Vector3& targetVector, float t) {
    return Lerp(To180Angle(baseVector), To180Angle(targetVector), t);
}
inline Vector3 LerpAnglesValue(const Vector3& baseVector, const Vector3& targetVector, float v) {
    return LerpValue(To180Angle(baseVector), To180Angle(targetVector), v);
}

inline Vector3 forward_to_right(const Vector3& v) {
    return {v.z, v.y, -v.x};
}
inline Vector3 Cross(const Vector3& lhs, const Vector3& rhs) {
    return glm::cross(lhs, rhs);
}
inline float Dot(const Vector3& lhs, const Vector3& rhs) {
    return glm::dot(lhs, rhs);
}
inline float Distance(const Vector3& v1, const Vector3& v2) {
    return glm::distance(v1, v2);
}

/// The zero vector stays zero.
inline Vector3 normalize(const Vector3& v) {
    const float length = glm::length(v);
    return length > 0 ? v * (1 / length) : zero;
}

/// Degrees from `v1` to `v2` about `n`, -180..180.
inline float AngleSigned(const Vector3& v1, const Vector3& v2, const Vector3& n) {
    return std::atan2(Dot(n, Cross(v1, v2)), Dot(v1, v2)) * RADIANS_TO_DEGREES;
}

/// Each component is drawn over the whole range of a float.
Vector3 random();
/// With `sameX`, one draw on the x range serves all three components.
Vector3 Random(const Vector3& minVector, const Vector3& maxVector, bool sameX);

float Sign(const Vector3& v1, const Vector3& v2, const Vector3& v3);
float SignZ(const Vector3& v1, const Vector3& v2, const Vector3& v3);
bool IsLeft(const Vector3& v, const Vector3& v1, const Vector3& v2);
bool IsLeftZ(const Vector3& v, const Vector3& v1, const Vector3& v2);
bool InTriangle(const Vector3& v, const Vector3& v1, const Vector3& v2, const Vector3& v3);
bool InTriangleZ(const Vector3& v, const Vector3& v1, const Vector3& v2, const Vector3& v3);
bool InRectangle(const Vector3& v, const Vector3& v1, const Vector3& v2, const Vector3& v3, const Vector3& v4);
bool InRectangleZ(const Vector3& v, const Vector3& v1, const Vector3& v2, const Vector3& v3, const Vector3& v4);

// These two leave the third component of `vr` as it was.
bool Intersection(const Vector3& line1_v1, const Vector3& line1_v2, const Vector3& line2_v1, const Vector3& line2_v2,
                  Vector3& vr);
bool IntersectionZ(const Vector3& line1_v1, const Vector3& line1_v2, const Vector3& line2_v1, const Vector3& line2_v2,
                   Vector3& vr);

}  // namespace Vector3Tool

namespace Vector4Tool {
inline constexpr Vector4 zero{0, 0, 0, 0};
}

namespace QuaternionTool {

inline constexpr Quaternion identity{1, 0, 0, 0};

inline Quaternion Lerp(const Quaternion& baseQuaternion, const Quaternion& targetQuaternion, float t) {
    return Nlerp(baseQuaternion, targetQuaternion, t);
}

}  // namespace QuaternionTool

}  // namespace vantrel
