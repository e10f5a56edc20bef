#include "app/registry/Floors.h"

#include "engine/animation/Animation.h"
#include "engine/animation/CameraPathAnimator.h"
#include "engine/assets/Registry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace vantrel {

void RegisterEngine(Registry& registry) {
    registry.Add<Animation, CameraPathAnimator>();
    registry.Add<BoxCollider, MeshCollider, Rigidbody>();
}

}  // namespace vantrel
