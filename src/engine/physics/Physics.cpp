/*
 * Casts a ray against the colliders and advances the contact solver, whose state lasts from one
 * step to the next.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/ContactSolver.h"
#include "engine/physics/Rigidbody.h"

namespace vantrel {

Transform* RaycastHit::transform() const {
    if (!collider) return nullptr;
    const Rigidbody* body = collider->attachedRigidbody();
    return body ? &body->transform() : &collider->transform();
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      LayerMask layers) {
    hit = {};
    const float length = glm::length(direction);
    // The comparisons are negated so that NaN misses too, and no division by a zero length
    // follows.
    if (!(length > 0) || !(maxDistance > 0)) return false;

    const Ray ray{origin, direction / length};
    for (Collider* collider : Collider::all()) {
        if (!layers.Contains(collider->gameObject().layer())) continue;
        if (const std::optional<SurfaceHit> found = collider->Intersect(ray, maxDistance)) {
            // Each hit shortens the ray, so after one at 6 a later collider is asked only about
            // the first 6 units.
            maxDistance = found->distance;
            hit = {ray.GetPoint(found->distance), found->normal, found->distance, collider};
        }
    }
    return hit.collider;
}

void Physics::Step() {
    static ContactSolver solver;
    solver.Step();
}

}  // namespace vantrel
