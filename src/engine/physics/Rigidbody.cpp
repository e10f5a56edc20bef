/*
 * Moves a body by its own velocities in each physics step, damping first, and names the fields
 * that are loaded and copied.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/assets/Fields.h"
#include "engine/scene/Time.h"

namespace vantrel {

void Rigidbody::Describe(Fields& fields) {
    fields.Add("collidesWith", collidesWith);
    fields.Add("mass", mass);
    fields.Add("linearDamping", linearDamping);
}

void Rigidbody::PhysicsStep() {
    // Clamped so that strong damping stops the body instead of reversing it; damping 0.5 with a
    // 0.02 s step keeps 0.99.
    velocity *= Clamp01(1 - linearDamping * Time::fixedDeltaTime);
    if (velocity != Vector3(0)) transform().Translate(velocity * Time::fixedDeltaTime, Space::World);
    if (angularVelocity != Vector3(0)) {
        const float degrees = glm::length(angularVelocity) * Time::fixedDeltaTime * RADIANS_TO_DEGREES;
        transform().RotateAround(transform().position(), angularVelocity, degrees);
    }
}

}  // namespace vantrel
