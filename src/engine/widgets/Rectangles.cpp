/*
 * Converts rectangles and rays into the plane of a transform's x and y axes. ConvertRect and
 * PointInPlane both go through WorldToPlane, where IsCollapsed guards the inversion.
 */
#include "engine/widgets/Rectangles.h"

#include <glm/matrix.hpp>

#include "engine/scene/Transform.h"

namespace vantrel {
namespace {

constexpr float TINY = 1e-8f;

Vector3 PlaneNormal(const Matrix4& localToWorld) {
    return glm::cross(Vector3(localToWorld[0]), Vector3(localToWorld[1]));
}

}  // namespace

bool IsCollapsed(const Transform& transform) {
    return LengthSquared(PlaneNormal(transform.localToWorld())) < TINY;
}

Matrix4 WorldToPlane(const Transform& plane) {
    if (IsCollapsed(plane)) return Matrix4(1);
    Matrix4 localToWorld = plane.localToWorld();
    // A unit normal in place of the z axis keeps the matrix invertible when the z scale is 0.
    localToWorld[2] = Vector4(glm::normalize(PlaneNormal(localToWorld)), 0);
    return glm::inverse(localToWorld);
}

Rect ConvertRect(const Rect& rect, const Transform& from, const Transform& to) {
    const Matrix4 matrix = WorldToPlane(to) * from.localToWorld();
    Bounds bounds;
    for (const Vector3& corner : Corners(rect)) bounds.Encapsulate(MultiplyPoint(matrix, corner));
    return RectBetween(bounds.min, bounds.max);
}

std::optional<Vector2> PointInPlane(const Ray& ray, const Transform& plane) {
    if (IsCollapsed(plane)) return {};
    const Matrix4 worldToPlane = WorldToPlane(plane);
    const Vector3 origin = MultiplyPoint(worldToPlane, ray.origin);
    const Vector3 direction = MultiplyVector(worldToPlane, ray.direction);
    if (std::abs(direction.z) < TINY) return {};
    // The step ends at z 0: from z 10 with a direction of -2 the factor is -5, so the point moves
    // five directions forward.
    return Vector2(origin - direction * (origin.z / direction.z));
}

}  // namespace vantrel
