#include "foundation/tools/TuneUp_MonoBehaviour.h"

#include "engine/animation/Animation.h"
#include "engine/assets/Fields.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace vantrel {

void TuneUp_MonoBehaviour::Describe(Fields& fields) {
    fields.Optional("animation", animation);
    fields.Optional("collider", collider);
    fields.Optional("rigidbody", rigidbody);
    fields.Add("updateTuneUpMonoBehaviour", updateTuneUpMonoBehaviour);
}

void TuneUp_MonoBehaviour::OnDrawGizmos() {
    if (!std::exchange(updateTuneUpMonoBehaviour, false)) return;

    animation = GetComponent<Animation>();
    collider = GetComponent<Collider>();
    rigidbody = GetComponent<Rigidbody>();
}

}  // namespace vantrel
