// The rig of a showroom's camera. It orbits slowly, turns under one finger and zooms under two. Its pose is rebuilt
// from its fields in every frame, so only the orbit's angle accumulates.
#pragma once

#include "foundation/tools/MinMax.h"
#include "foundation/tools/TouchRotationZoom.h"

namespace vantrel {

class AutoTouchRotationZoom final : public TouchRotationZoom {
public:
    void Describe(Fields& fields) override;

    /// Also holds for the time after a finger that is down now lets go.
    void SetAutoRotation(bool value) { autoRotation = _beforeAutoRotation = value; }
    void OnRotationTouch(Vector2 delta, TouchPhase phase) override;
    void OnZoomTouch(float delta, TouchPhase phase) override;

    Vector3 basePosition{0};       ///< Metres: y before the finger's tilt, x and z after it.
    Vector3 baseRotation{0};       ///< Degrees, after the offset.
    float beginRotationAngle = 0;  ///< Degrees added to the orbit.
    bool autoRotation = true;
    Vector3 autoRotationAxis{0};      ///< The point that it orbits.
    float autoRotationSpeed = -1.5f;  ///< Degrees a second.
    Vector3 touchRotation{0};         ///< Degrees: x is the tilt and y the turn.
    floatMinMax touchRotationXLimit{-90, 8};
    float touchZoomMax = 1;  ///< Metres forward at full zoom.
    float touchZoomRatio = 0;
    floatMinMax touchZoomRatioLimit{-1, 1};
    Vector3 touchZoomPositionOffset{0};  ///< Metres more at full zoom.

private:
    void EveryFrame() override;
    void OnDrawGizmos() override { Pose(Vector3(0), 0, 0); }

    void Pose(const Vector3& turn, float zoomRatio, float orbitAngle);

    float _autoRotationAngle = 0;
    bool _beforeAutoRotation = true;
};

}  // namespace vantrel
