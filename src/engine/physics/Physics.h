#pragma once

#include "engine/math/Math.h"
#include "engine/physics/Collider.h"

namespace vantrel {

struct RaycastHit {
    Vector3 point;
    Vector3 normal;
    float distance = 0;
    Ref<Collider> collider;

    /// The transform of the hit collider's body, or else its own; null without a hit.
    Transform* transform() const;
};

namespace Physics {

/// Finds the nearest collider of those layers along the ray, with all transforms as they are now. Triggers count; a
/// shape that the ray starts inside does not. A miss clears `hit`, and a ray without a direction misses.
bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance, LayerMask layers);

/// The engine's step that separates bodies and reports contacts.
void Step();

}  // namespace Physics

}  // namespace vantrel
