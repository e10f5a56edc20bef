// Small helpers for the rectangles of widgets.
#pragma once

#include <array>
#include <optional>

#include "engine/math/Math.h"

namespace vantrel {

class Transform;

inline Rect RectBetween(const Vector2& low, const Vector2& high) {
    return {low.x, low.y, std::max(0.0f, high.x - low.x), std::max(0.0f, high.y - low.y)};
}

inline Rect RectAround(const Vector2& center, const Vector2& size) {
    return RectBetween(center - size / 2.0f, center + size / 2.0f);
}

inline Rect Intersection(const Rect& a, const Rect& b) {
    return RectBetween(glm::max(a.min(), b.min()), glm::min(a.max(), b.max()));
}

inline bool IsEmpty(const Rect& rect) {
    return rect.width <= 0 || rect.height <= 0;
}

/// Bottom left, top left, top right, bottom right.
inline std::array<Vector3, 4> Corners(const Rect& rect) {
    const Vector2 high = rect.max();
    return {{{rect.x, rect.y, 0}, {rect.x, high.y, 0}, {high.x, high.y, 0}, {high.x, rect.y, 0}}};
}

/// The upright rectangle, in the space of `to`, that holds a rectangle in the space of `from`.
Rect ConvertRect(const Rect& rect, const Transform& from, const Transform& to);

/// Where a ray meets the xy plane of a transform, in its space; nothing when it is seen edge on or has no size.
std::optional<Vector2> PointInPlane(const Ray& ray, const Transform& plane);

/// A transform that is scaled to nothing has no space to convert to.
bool IsCollapsed(const Transform& transform);
/// The matrix from the world to a transform's plane. The scale along z has no part in it.
Matrix4 WorldToPlane(const Transform& plane);

}  // namespace vantrel
