#pragma once

// What the views of the race camera work on: the camera, the motorbike that it follows, and the HUD's three
// groups that sway with it.

#include "foundation/tools/TransformHelper.h"

namespace vantrel {

class Camera;
class MotorbikeController;

/// One group of the HUD, with the pose that it was given in. Once it is gone, moving it does nothing.
class HudGroup {
public:
    HudGroup() = default;
    explicit HudGroup(Transform* group) : transform(group), _snapshot(group ? TransformPRS(*group) : TransformPRS()) {}

    void Place(const Vector3& position) const {
        if (transform) transform->setLocalPosition(position);
    }
    void Shift(float x) const {
        if (transform) transform->setLocalPosition(transform->localPosition() + Vector3(x, 0, 0));
    }
    void Turn(const Vector3& angles) const {
        if (transform) transform->setLocalEulerAngles(angles);
    }
    void Scale(float ratio) const {
        if (transform) transform->setLocalScale(transform->localScale() * ratio);
    }
    void Restore() const {
        if (transform) _snapshot.Set(*transform);
    }

    Ref<Transform> transform;

private:
    TransformPRS _snapshot;
};

struct CameraStage {
    Ref<Camera> camera;
    Ref<Transform> rig;  ///< The camera's transform.
    Ref<MotorbikeController> motorbike;
    Ref<Transform> target;  ///< The point of the motorbike that the view follows.
    HudGroup action, actionLeft, actionRight;
    float pitchBonus = 0;  ///< Degrees that the first chase view starts with, and settles from.
    float deltaTime = 0;
};

}  // namespace vantrel
