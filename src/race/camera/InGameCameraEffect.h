#pragma once

// The race camera with its rig and its image effects, set up for the chosen graphics level.

#include "engine/scene/Component.h"

namespace vantrel {

class Bloom;
class Blur;
class Camera;
class FlareLayer;
class MotorbikeCamera;

class InGameCameraEffect : public Component {
public:
    /// Null outside a race scene.
    static InGameCameraEffect* instance() { return _instance; }

    void Describe(Fields& fields) override;
    void Created() override;

    bool blurEnable() const;
    /// Does nothing below the medium graphics level.
    void setBlurEnable(bool value);

    Ref<Camera> camera;
    Ref<MotorbikeCamera> motorbikeCamera;
    Ref<FlareLayer> flareLayer;
    Ref<Bloom> fastBloom;
    Ref<Blur> blur;

private:
    static inline Ref<InGameCameraEffect> _instance;
};

}  // namespace vantrel
