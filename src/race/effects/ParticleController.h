#pragma once

// Dust that is thrown up in proportion to a ratio. Its object deactivates itself once the last puff has gone, and
// wakes when it is asked to play.

#include "engine/scene/Component.h"

namespace vantrel {

class ParticleSystem;

class ParticleController : public Component {
public:
    void AfterFrame() override;

    /// Takes the particle system of its object and remembers its authored emission for each metre.
    void Initailize();

    bool play() const { return _play; }
    void setPlay(bool value);
    /// 0 ends the emission; 1 emits as authored.
    void setQuantityRatio(float ratio);
    void Clear();

private:
    bool _play = false;
    Ref<ParticleSystem> _particle;
    float _particle_emission_rateOverDistance = 0;
};

}  // namespace vantrel
