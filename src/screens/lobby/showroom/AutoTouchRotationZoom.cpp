/*
 * Turns finger movements and a steadily growing orbit angle into the rig's position and rotation.
 * The touch handlers only change fields, and EveryFrame passes those to Pose, which applies them
 * in a fixed order.
 */
#include "screens/lobby/showroom/AutoTouchRotationZoom.h"

#include "engine/assets/Fields.h"
#include "foundation/tools/CTime.h"

namespace vantrel {

void AutoTouchRotationZoom::Describe(Fields& fields) {
    TouchRotationZoom::Describe(fields);
    fields.Add("basePosition", basePosition);
    fields.Add("baseRotation", baseRotation);
    fields.Add("beginRotationAngle", beginRotationAngle);
    fields.Add("autoRotation", autoRotation);
    fields.Add("autoRotationAxis", autoRotationAxis);
    fields.Add("autoRotationSpeed", autoRotationSpeed);
    fields.Add("touchRotation", touchRotation);
    fields.Add("touchRotationXLimit", touchRotationXLimit);
    fields.Add("touchZoomMax", touchZoomMax);
    fields.Add("touchZoomRatio", touchZoomRatio);
    fields.Add("touchZoomRatioLimit", touchZoomRatioLimit);
    fields.Add("touchZoomPositionOffset", touchZoomPositionOffset);
}

void AutoTouchRotationZoom::EveryFrame() {
    TouchRotationZoom::EveryFrame();
    // At -1.5 degrees a second a full orbit takes 240 seconds. While it is off the angle is kept,
    // so the orbit resumes where it stopped.
    if (autoRotation) _autoRotationAngle += autoRotationSpeed * CTime::deltaTime();
    Pose(touchRotation, touchZoomRatio, _autoRotationAngle);
}

void AutoTouchRotationZoom::Pose(const Vector3& turn, float zoomRatio, float orbitAngle) {
    // With no extra offset and a touchZoomMax of 1, a ratio of 0.5 moves half a metre forward and
    // -1 a metre back.
    const Vector3 zoomOffset = (touchZoomPositionOffset + Vector3(0, 0, touchZoomMax)) * zoomRatio;
    Transform& rig = transform();
    rig.setLocalPosition({0, basePosition.y, 0});
    rig.setLocalEulerAngles(turn);
    // Moves along the axes already turned by the finger, so x, z and the zoom follow the tilt
    // while the height set above does not.
    rig.Translate(Vector3(basePosition.x, 0, basePosition.z) + zoomOffset);
    // Comes after the move, so it changes where the camera looks but not where it stands.
    rig.Rotate(baseRotation);
    rig.RotateAround(autoRotationAxis, {0, 1, 0}, orbitAngle + beginRotationAngle);
}

void AutoTouchRotationZoom::OnRotationTouch(Vector2 delta, TouchPhase phase) {
    switch (phase) {
        // The orbit rests under the finger, and its earlier state is kept for the release.
        case TouchPhase::Began: _beforeAutoRotation = std::exchange(autoRotation, false); break;
        case TouchPhase::Moved:
            touchRotation.x = touchRotationXLimit.Clamp(touchRotation.x + delta.y);
            // The remainder keeps its sign: 350 + 20 becomes 10, and -350 - 20 becomes -10.
            touchRotation.y = std::fmod(touchRotation.y + delta.x, 360.0f);
            break;
        case TouchPhase::Stationary: break;
        case TouchPhase::Ended:
        case TouchPhase::Canceled: autoRotation = _beforeAutoRotation; break;
    }
}

void AutoTouchRotationZoom::OnZoomTouch(float delta, TouchPhase) {
    touchZoomRatio = touchZoomRatioLimit.Clamp(touchZoomRatio + delta);
}

}  // namespace vantrel
