// Draws the layers of its culling mask into its viewport, looking along its transform's z axis. Cameras draw in
// order of `depth`, lowest first. Screen points are pixels of `Screen` from its bottom left corner.
#pragma once

#include <span>

#include "engine/graphics/FramePlan.h"
#include "engine/scene/Component.h"

namespace vantrel {

class Camera : public Component {
public:
    /// The enabled cameras, in drawing order. Good until one is enabled or disabled.
    static std::span<Camera* const> all();
    /// The first enabled camera marked `isMain`, or null.
    static Camera* main();

    /// To a space whose camera looks along negative z.
    static Matrix4 ViewMatrix(const Vector3& position, const Quaternion& rotation);
    static Matrix4 PerspectiveMatrix(float fieldOfView, float aspect, float nearClipPlane);
    static Matrix4 OrthographicMatrix(float size, float aspect, float nearClipPlane, float farClipPlane);

    void Describe(Fields& fields) override;
    void Enabled() override;
    void Disabled() override;

    /// The viewport in pixels.
    Rect pixelRect() const;
    /// Width over height of the viewport.
    float aspect() const;

    /// The transform's scale has no part in it.
    Matrix4 worldToViewMatrix() const;
    Matrix4 projectionMatrix(float aspect) const;

    /// Starts on the near clip plane.
    Ray ScreenPointToRay(Vector2 point) const;
    /// In these, z is the distance in front of the camera.
    Vector3 ScreenToWorldPoint(Vector3 point) const;
    Vector3 WorldToScreenPoint(Vector3 point) const;
    Vector3 ViewportToWorldPoint(Vector3 point) const;
    Vector3 WorldToViewportPoint(Vector3 point) const;

    bool isMain = false;
    float depth = 0;
    LayerMask cullingMask = LayerMask::All();
    Rect rect{0, 0, 1, 1};  ///< The viewport, in fractions of the screen from its bottom left corner.
    ClearFlags clearFlags = ClearFlags::Skybox;
    Color backgroundColor{0, 0, 0, 1};

    bool orthographic = false;
    float orthographicSize = 5;  ///< Half the height seen, in world units.
    float fieldOfView = 60;      ///< Degrees, from bottom to top.
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;  ///< In perspective it drops whole renderers, and cuts through none.

private:
    /// Half the width and height seen at a distance in front of the camera.
    Vector2 HalfSizeAt(float distance) const;
};

}  // namespace vantrel
