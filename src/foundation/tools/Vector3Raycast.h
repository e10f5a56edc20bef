#pragma once

#include "engine/physics/Physics.h"

namespace vantrel {

/// A ray from the point `before` toward the point `now`, with its last hit.
struct Vector3Raycast {
    Vector3 before;
    Vector3 now;
    Vector3 direction;
    RaycastHit hit;
    bool hited = false;
    float distance = 0;

    void Reset() { *this = {.hit = hit}; }

    /// Between two equal points the direction is zero, and the ray finds nothing.
    void Calculate(float distanceOffset) {
        const float length = glm::length(now - before);
        direction = length > 0 ? (now - before) / length : Vector3(0);
        distance = length + distanceOffset;
    }

    bool Raycast(LayerMask layerMask) { return Raycast(0, layerMask); }
    bool Raycast(float distanceOffset, LayerMask layerMask) {
        hited = Physics::Raycast(before, direction, hit, distance + distanceOffset, layerMask);
        return hited;
    }
};

}  // namespace vantrel
