#pragma once

#include "engine/scene/Component.h"

namespace vantrel {

class Animation;
class AudioSource;
class Camera;
class Light;
class ParticleSystem;
class Renderer;
class Rigidbody;

/// A base for components that keep their siblings at hand. Each reference is null where the object has none.
class TuneUp_MonoBehaviour : public Component {
public:
    Ref<Animation> animation;
    Ref<AudioSource> audio;
    Ref<Camera> camera;
    Ref<Collider> collider;
    Ref<Light> light;
    Ref<ParticleSystem> particleSystem;
    Ref<Renderer> renderer;
    Ref<Rigidbody> rigidbody;

    /// Asks the next `OnDrawGizmos` to fetch the siblings again.
    bool updateTuneUpMonoBehaviour = false;

    void Describe(Fields& fields) override;
    void OnDrawGizmos() override;
};

}  // namespace vantrel
