#include "engine/physics/Rigidbody.h"

#include "engine/assets/Fields.h"
#include "engine/scene/Time.h"

namespace vantrel {

void Rigidbody::Describe(Fields& fields) {
    fields.Add("collidesWith", collidesWith);
}

void Rigidbody::PhysicsStep() {
    if (velocity != Vector3(0)) transform().Translate(velocity * Time::fixedDeltaTime, Space::World);
    if (angularVelocity != Vector3(0)) {
        const float degrees = glm::length(angularVelocity) * Time::fixedDeltaTime * RADIANS_TO_DEGREES;
        transform().RotateAround(transform().position(), angularVelocity, degrees);
    }
}

}  // namespace vantrel
