/*
 * Converts between angles in degrees, quaternions, axes and matrices, and fits boxes around
 * transformed ones. `Euler` and `EulerAngles` share one order, roll about z, then pitch about x,
 * then yaw about y, and must change together. Vectors too short to give a direction, and pairs
 * that are parallel or opposite, get branches of their own, since the general formulas would
 * divide by zero or lose their axis there.
 */
#include "engine/math/Math.h"

#include <glm/gtc/quaternion.hpp>

namespace vantrel {

namespace {

float ToFullTurn(double radians) {
    const float degrees = static_cast<float>(radians * (180 / 3.14159265358979323846));
    // A rounding error just below 0 would otherwise read as a whole turn.
    constexpr float NOISE = 1e-4f;
    // Maps -30 to 330, but -0.00005 to 0.
    return degrees < -NOISE ? degrees + 360 : std::max(degrees, 0.0f);
}

Vector3 AnyPerpendicular(const Vector3& unit) {
    // The helper axis must not be close to `unit`, or the cross product vanishes. The sign of
    // `unit.y` makes straight up and straight down both give (1, 0, 0).
    return glm::normalize(glm::cross(std::abs(unit.y) < 0.9f ? Vector3(0, 1, 0) : Vector3(0, 0, -unit.y), unit));
}

}  // namespace

float Angle(const Vector3& from, const Vector3& to) {
    const float lengths = std::sqrt(LengthSquared(from) * LengthSquared(to));
    if (lengths < 1e-15f) return 0;
    // Rounding can push the quotient just past 1, where `acos` would give NaN.
    return std::acos(std::clamp(glm::dot(from, to) / lengths, -1.0f, 1.0f)) * RADIANS_TO_DEGREES;
}

Quaternion Euler(const Vector3& degrees) {
    const Vector3 half = degrees * (DEGREES_TO_RADIANS / 2);
    const float sx = std::sin(half.x), cx = std::cos(half.x);
    const float sy = std::sin(half.y), cy = std::cos(half.y);
    const float sz = std::sin(half.z), cz = std::cos(half.z);
    // The product yaw * pitch * roll written out, with w first.
    return {cy * cx * cz + sy * sx * sz, cy * sx * cz + sy * cx * sz, sy * cx * cz - cy * sx * sz,
            cy * cx * sz - sy * sx * cz};
}

Vector3 EulerAngles(const Quaternion& rotation) {
    const double w = rotation.w, x = rotation.x, y = rotation.y, z = rotation.z;
    const double sinPitch = 2 * (w * x - y * z);
    const double rollY = 2 * (x * y + w * z);
    const double rollX = w * w - x * x + y * y - z * z;
    // Never negative, so the pitch stays within 90 degrees of level. A pitch of 100 comes back as
    // 80, with yaw and roll half a turn further.
    const double cosPitch = std::sqrt(rollX * rollX + rollY * rollY);
    const float pitch = ToFullTurn(std::atan2(sinPitch, cosPitch));

    // Looking straight up or down, yaw and roll turn about the same axis: give it all to the yaw.
    if (cosPitch < 1e-5) return {pitch, ToFullTurn(std::atan2(2 * (w * y - x * z), w * w + x * x - y * y - z * z)), 0};
    return {pitch, ToFullTurn(std::atan2(2 * (x * z + w * y), w * w - x * x - y * y + z * z)),
            ToFullTurn(std::atan2(rollY, rollX))};
}

Quaternion AngleAxis(float degrees, const Vector3& axis) {
    const Vector3 unit = Normalized(axis);
    return unit == Vector3(0) ? Quaternion() : glm::angleAxis(degrees * DEGREES_TO_RADIANS, unit);
}

Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
    const Vector3 z = Normalized(forward);
    if (z == Vector3(0)) return {};
    Vector3 x = Normalized(glm::cross(up, z));
    // `up` lies along `forward` and so gives no sideways axis; any will do.
    if (x == Vector3(0)) x = AnyPerpendicular(z);
    return glm::normalize(glm::quat_cast(glm::mat3(x, glm::cross(z, x), z)));
}

Quaternion FromToRotation(const Vector3& from, const Vector3& to) {
    const Vector3 a = Normalized(from);
    const Vector3 b = Normalized(to);
    const float cosine = glm::dot(a, b);
    // For opposite directions both the sum and the cross product below shrink to nothing, so take
    // half a turn about any perpendicular axis.
    if (cosine < -0.999999f) return AngleAxis(180, AnyPerpendicular(a));
    // Has the direction of the half-angle quaternion, without trigonometry: at 90 degrees it is 1
    // and a unit axis, which normalize to 0.7071 each.
    return glm::normalize(Quaternion(1 + cosine, glm::cross(a, b)));
}

Matrix4 Compose(const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // The columns scale first, then rotate, then move.
    return {Vector4(axes[0] * scale.x, 0), Vector4(axes[1] * scale.y, 0), Vector4(axes[2] * scale.z, 0),
            Vector4(position, 1)};
}

Bounds Bounds::Transformed(const Matrix4& matrix) const {
    if (isEmpty()) return {};
    const Vector3 middle = MultiplyPoint(matrix, center());
    const Vector3 half = extents();
    // Absolute values, because a turned axis may point backwards. Half sizes (2, 1, 1) turned by
    // 90 degrees about z reach (1, 2, 1).
    const Vector3 reach(glm::abs(matrix[0]) * half.x + glm::abs(matrix[1]) * half.y + glm::abs(matrix[2]) * half.z);
    return {middle - reach, middle + reach};
}

}  // namespace vantrel
