/*
 * Switches and scales a particle system's emission, and puts its object to sleep when nothing is
 * left to draw. Without a particle system, the calls do nothing.
 */
#include "race/effects/ParticleController.h"

#include "engine/graphics/ParticleSystem.h"
#include "engine/scene/GameObject.h"

namespace vantrel {

// Must run before the first ratio is set, as that overwrites the authored rate.
void ParticleController::Initailize() {
    _particle = GetComponent<ParticleSystem>();
    if (_particle) _particle_emission_rateOverDistance = _particle->emission.rateOverDistance;
}

void ParticleController::setPlay(bool value) {
    if (value == _play || !_particle) return;
    _play = value;
    _particle->emission.enabled = value;
    if (!value) return;
    // AfterFrame may have put the object to sleep, so it is woken before playing.
    if (!gameObject().activeSelf()) gameObject().SetActive(true);
    if (!_particle->isPlaying()) _particle->Play();
}

void ParticleController::setQuantityRatio(float ratio) {
    setPlay(ratio > 0);
    // Scaling the remembered rate keeps calls from compounding: an authored 10 at 0.5 gives 5
    // every time.
    if (_particle) _particle->emission.rateOverDistance = _particle_emission_rateOverDistance * ratio;
}

void ParticleController::Clear() {
    if (_particle) _particle->Clear();
}

void ParticleController::AfterFrame() {
    if (_play || !_particle || _particle->particleCount() > 0) return;
    if (_particle->isPlaying()) _particle->Stop();
    gameObject().SetActive(false);
}

}  // namespace vantrel
