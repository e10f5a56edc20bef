/*
 * Keeps the enabled cameras in one shared list and converts points between world, viewport and
 * screen. Screen conversions go through the viewport ones, and these rest on HalfSizeAt, the
 * visible extent at a distance. The matrices are computed separately from the same settings, so a
 * change to the projection must be made in both places or picked points will no longer match the
 * picture.
 */
#include "engine/graphics/Camera.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/matrix.hpp>

#include "engine/assets/Fields.h"
#include "engine/host/Screen.h"
#include "engine/scene/EnabledList.h"

namespace vantrel {
namespace {

/// Metres. The depth buffer's precision depends on the near plane alone, so the far one can lie beyond everything.
constexpr float HORIZON_DISTANCE = 100'000;

}  // namespace

std::span<Camera* const> Camera::all() {
    std::vector<Camera*>& cameras = EnabledList<Camera>();
    // Depth is a public field that may change at any time, so the order is checked at each call.
    // The stable sort keeps cameras of equal depth in their present order. It rearranges the
    // shared list, which main() searches too.
    if (!std::ranges::is_sorted(cameras, {}, &Camera::depth)) std::ranges::stable_sort(cameras, {}, &Camera::depth);
    return cameras;
}

Camera* Camera::main() {
    const auto found = std::ranges::find_if(EnabledList<Camera>(), &Camera::isMain);
    return found == EnabledList<Camera>().end() ? nullptr : *found;
}

Matrix4 Camera::ViewMatrix(const Vector3& position, const Quaternion& rotation) {
    // The scale of -1 turns the engine's forward z into the negative z that the projections
    // expect: a point 5 in front of an unrotated camera at the origin gets z = -5.
    return glm::inverse(Compose(position, rotation, {1, 1, -1}));
}

// The near distance must be above 0. The camera's farClipPlane has no part in this matrix.
Matrix4 Camera::PerspectiveMatrix(float fieldOfView, float aspect, float nearClipPlane) {
    return glm::perspectiveRH_NO(fieldOfView * DEGREES_TO_RADIANS, aspect, nearClipPlane, HORIZON_DISTANCE);
}

Matrix4 Camera::OrthographicMatrix(float size, float aspect, float nearClipPlane, float farClipPlane) {
    // A size of 5 with an aspect of 2 shows 20 units across and 10 up.
    return glm::orthoRH_NO(-size * aspect, size * aspect, -size, size, nearClipPlane, farClipPlane);
}

void Camera::Describe(Fields& fields) {
    fields.Add("isMain", isMain);
    fields.Add("depth", depth);
    fields.Add("cullingMask", cullingMask);
    fields.Add("rect", rect);
    fields.Add("clearFlags", clearFlags);
    fields.Add("backgroundColor", backgroundColor);
    fields.Add("orthographic", orthographic);
    fields.Add("orthographicSize", orthographicSize);
    fields.Add("fieldOfView", fieldOfView);
    fields.Add("nearClipPlane", nearClipPlane);
    fields.Add("farClipPlane", farClipPlane);
}

void Camera::Enabled() {
    EnabledList<Camera>().push_back(this);
}

void Camera::Disabled() {
    std::erase(EnabledList<Camera>(), this);
}

Rect Camera::pixelRect() const {
    const Vector2 screen = Screen::size();
    return {rect.x * screen.x, rect.y * screen.y, rect.width * screen.x, rect.height * screen.y};
}

float Camera::aspect() const {
    const Rect pixels = pixelRect();
    // A viewport without area gives 1, which avoids a division by zero.
    return pixels.width > 0 && pixels.height > 0 ? pixels.width / pixels.height : 1;
}

Matrix4 Camera::worldToViewMatrix() const {
    return ViewMatrix(transform().position(), transform().rotation());
}

// The aspect passed in may differ from the viewport's own, which the point conversions use.
Matrix4 Camera::projectionMatrix(float aspect) const {
    return orthographic ? OrthographicMatrix(orthographicSize, aspect, nearClipPlane, farClipPlane)
                        : PerspectiveMatrix(fieldOfView, aspect, nearClipPlane);
}

Ray Camera::ScreenPointToRay(Vector2 point) const {
    const Vector3 origin = ScreenToWorldPoint({point, nearClipPlane});
    // Orthographic rays are parallel; only their origins differ.
    if (orthographic) return {origin, transform().forward()};
    // The offset from the centre is scaled to -1..1 and then to the extent at distance 1. In an
    // 800 by 600 viewport with a 60 degree view, the middle of the right edge gives about (0.77,
    // 0).
    const Vector2 across = (point - pixelRect().center()) / pixelRect().size() * 2.0f * HalfSizeAt(1);
    return {origin, transform().rotation() * glm::normalize(Vector3(across, 1))};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 point) const {
    const Rect pixels = pixelRect();
    return ViewportToWorldPoint({(Vector2(point) - pixels.min()) / pixels.size(), point.z});
}

Vector3 Camera::WorldToScreenPoint(Vector3 point) const {
    const Rect pixels = pixelRect();
    const Vector3 inViewport = WorldToViewportPoint(point);
    return {pixels.min() + Vector2(inViewport) * pixels.size(), inViewport.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 point) const {
    // Viewport 0..1 becomes -1..1, so (0.5, 0.5) lies straight ahead.
    const Vector3 local((Vector2(point) * 2.0f - 1.0f) * HalfSizeAt(point.z), point.z);
    return transform().position() + transform().rotation() * local;
}

Vector3 Camera::WorldToViewportPoint(Vector3 point) const {
    const Vector3 local = Inverse(transform().rotation()) * (point - transform().position());
    const Vector2 halfSize = HalfSizeAt(local.z);
    // In perspective the extent shrinks to nothing in the camera's own plane, where the division
    // would fail. Behind the camera it is negative and mirrors x and y, so check z before using
    // them.
    if (halfSize.y == 0) return {0.5f, 0.5f, local.z};
    return {Vector2(local) / halfSize * 0.5f + 0.5f, local.z};
}

Vector2 Camera::HalfSizeAt(float distance) const {
    // With a 60 degree view, the half height at distance 10 is about 5.77. In orthographic mode
    // the distance doesn't matter.
    const float height = orthographic ? orthographicSize : distance * std::tan(fieldOfView * DEGREES_TO_RADIANS / 2);
    return {height * aspect(), height};
}

}  // namespace vantrel
