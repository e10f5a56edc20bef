/*
 * Fills the sibling references on request rather than on every gizmo pass. Raising the flag makes
 * the next pass look up all the components and store them for later use.
 */
#include "foundation/tools/TuneUp_MonoBehaviour.h"

#include "engine/animation/Animation.h"
#include "engine/assets/Fields.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/Renderer.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/sound/AudioSource.h"

namespace vantrel {

void TuneUp_MonoBehaviour::Describe(Fields& fields) {
    // The references go in as optional because an object may lack any of these components.
    fields.Optional("animation", animation);
    fields.Optional("audio", audio);
    fields.Optional("camera", camera);
    fields.Optional("collider", collider);
    fields.Optional("light", light);
    fields.Optional("particleSystem", particleSystem);
    fields.Optional("renderer", renderer);
    fields.Optional("rigidbody", rigidbody);
    fields.Add("updateTuneUpMonoBehaviour", updateTuneUpMonoBehaviour);
}

void TuneUp_MonoBehaviour::OnDrawGizmos() {
    // The exchange reads and clears the flag in one step, so one request leads to one lookup.
    if (!std::exchange(updateTuneUpMonoBehaviour, false)) return;

    // Every reference is overwritten, including one that was assigned by hand.
    animation = GetComponent<Animation>();
    audio = GetComponent<AudioSource>();
    camera = GetComponent<Camera>();
    collider = GetComponent<Collider>();
    light = GetComponent<Light>();
    particleSystem = GetComponent<ParticleSystem>();
    renderer = GetComponent<Renderer>();
    rigidbody = GetComponent<Rigidbody>();
}

}  // namespace vantrel
