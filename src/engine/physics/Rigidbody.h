#pragma once

#include "engine/scene/Component.h"

namespace vantrel {

/// Makes the boxes on and below its object one moving body. In each physics step, solid boxes that overlap another
/// body or a fixed collider are moved apart in the ground plane. There are no forces and no gravity.
///
/// The components on the body's object hear `CollisionEntered` once for each touch, and `TriggerEntered` then
/// `TriggerStayed` while a trigger overlaps, whichever side the trigger is on.
class Rigidbody final : public Component {
public:
    /// The layers that it meets. Leave the ground out: it costs much and pushes nothing.
    LayerMask collidesWith;
    float mass = 1;           ///< kg; kept with the body, which no force acts on
    float linearDamping = 0;  ///< share of its velocity lost in a second
    Vector3 velocity;         ///< m/s
    Vector3 angularVelocity;  ///< radians a second about the world's axes

    void Describe(Fields& fields) override;

private:
    void PhysicsStep() override;
};

struct ContactPoint {
    Vector3 point;
    Vector3 normal;  ///< level, and pointing at the body that is told
};

struct Collision {
    Collider& collider;  ///< the other one
    ContactPoint contact;
};

}  // namespace vantrel
