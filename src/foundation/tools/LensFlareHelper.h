// Keeps a lens flare at a fixed offset from its target, so that it stays in one place in the sky.
#pragma once

#include "engine/scene/Component.h"

namespace vantrel {

class LensFlareHelper final : public Component {
public:
    void Describe(Fields& fields) override;

    /// The race camera calls it too, after it has moved.
    void AfterFrame() override;
    /// With `update` set, works out the `offset` that lies toward `updateLight`.
    void OnDrawGizmos() override;

    Ref<Transform> target;
    Vector3 offset;
    Ref<Transform> updateLight;
    float updateDistance = 30;  ///< Metres toward the light.
    float updateHeight = 5;     ///< Metres above the target.
    bool update = false;
};

}  // namespace vantrel
