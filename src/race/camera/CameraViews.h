#pragma once

// The ways of placing the race camera. A view is told when it becomes the current one, updates after every frame,
// and puts the HUD back as it found it when it is closed. Angles are degrees, and lengths metres.

#include "race/camera/CameraStage.h"
#include "race/camera/CameraWave.h"

namespace vantrel::view {

class DefaultCamera {
public:
    virtual ~DefaultCamera() = default;

    void Describe(Fields& fields);
    virtual void Initialize() { cameraWave.Initialize(); }
    /// Sets the field of view and hangs the target on the motorbike.
    virtual void Changed(CameraStage& stage);
    virtual void Update(CameraStage&) {}
    virtual void Close(CameraStage&) {}

    bool system = false;  ///< The player's camera button skips it.
    float fieldOfView = 65;
    Vector3 basePositionOffset;  ///< The target, from the middle of the motorbike's wheel base.
    CameraWave cameraWave;

protected:
    float Wave(const CameraStage& stage);
};

/// What the two chase views share: they trail the motorbike's speed, lean, heading and pitch.
class ChaseCamera : public DefaultCamera {
public:
    void Describe(Fields& fields);
    void Changed(CameraStage& stage) override;
    void Close(CameraStage& stage) override;

    float rotationFadeTime = 0.07f;
    float speedFollow = 45;
    float leanFollow = 2;
    float baseXAngleFadeTime = 0.25f;
    Curve depthGraph;  ///< Over the speed as a share of the top speed.
    float leanYAngle = 30;
    float UIActionRotationRange = 0;

protected:
    /// Puts the camera on the target, upright and facing the trailed heading plus `yawAtFullLean`'s share.
    void Trail(CameraStage& stage, float fadeTime, float yawAtFullLean);
    void SwayHud(const CameraStage& stage, float wave) const;

    float _speedRatio = 0;
    float _leanRatio = 0;

private:
    float _topSpeed = 0, _speed = 0;
    Quaternion _rotation;
    float _pitch = 0;
};

/// Chases, and looks at the target.
class ThirdPersonCamera1 : public ChaseCamera {
public:
    ThirdPersonCamera1() { UIActionRotationRange = -10; }

    void Describe(Fields& fields);
    void Changed(CameraStage& stage) override;
    void Update(CameraStage& stage) override;

    float rotationFadeTimeReductionBySpeedRatio = 0.002f;
    float actionAngle = -18;  ///< Roll at full lean.
    float depth = 0, depthRatio = 0, height = 0, heightRatio = 0;
    float willyHeight = 1;
    Vector3 positionOffset;  ///< In world space.
    Vector3 UIActionPosition;
    float UIActionScaleRatio = 1;
};

/// Chases, and looks along the motorbike's heading.
class ThirdPersonCamera2 : public ChaseCamera {
public:
    ThirdPersonCamera2() { UIActionRotationRange = -5; }

    void Describe(Fields& fields);
    void Changed(CameraStage& stage) override;
    void Update(CameraStage& stage) override;

    Vector3 actionAngle;  ///< Yaw (y) and roll (z) at full lean.
    float actionHeight = -0.25f;
    float heightOffset = 0;
    float xAngle = 0;
    float UIActionPositionRange = 10;
    float UIActionWidthSpace = 0;
};

/// What the two fixed views share.
class FixCamera : public DefaultCamera {
public:
    void Describe(Fields& fields);
    void Changed(CameraStage& stage) override;
    void Close(CameraStage& stage) override;

    float UIActionScaleRatio = 1;

protected:
    void LookAtTarget(CameraStage& stage, const Vector3& from, const Vector3& thenMove);
};

/// Keeps its bearing in the world.
class ThirdPersonFixCamera1 : public FixCamera {
public:
    void Describe(Fields& fields);
    void Update(CameraStage& stage) override;

    Vector3 positionOffset, translatePositionOffset;
};

/// Keeps its bearing on the motorbike.
class ThirdPersonFixCamera2 : public FixCamera {
public:
    void Describe(Fields& fields);
    void Update(CameraStage& stage) override;

    Vector3 translatePositionOffset1, translatePositionOffset2;
};

}  // namespace vantrel::view
