// Turns its object at a steady rate on the engine's time: about its own axes, the world's, or around a point.
#pragma once

#include "engine/scene/Component.h"

namespace vantrel {

class ViewRotate final : public Component {
public:
    void Describe(Fields& fields) override;

    bool worldRotation = false;
    bool rotateAround = false;
    Ref<Transform> rotateAroundTarget;  ///< Its local position at the start becomes the point.
    Vector3 rotateAroundPoint;
    Vector3 rotateAroundAxis{0, 1, 0};
    float angle = 10;  ///< Degrees a second.

private:
    void Started() override;
    void EveryFrame() override;
};

}  // namespace vantrel
