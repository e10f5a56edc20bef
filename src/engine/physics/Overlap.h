#pragma once

// Overlaps as they are seen from above, between shapes that also share some height.

#include <optional>

#include "engine/physics/Collider.h"

namespace vantrel {

/// Shapes that are less than this many metres apart still touch, so that a contact does not end by being resolved.
inline constexpr float CONTACT_SKIN = 0.02f;

/// The shortest level move that frees a box.
struct Overlap {
    Vector3 normal;
    float depth = 0;  ///< metres; down to -`CONTACT_SKIN`
    Vector3 point;
};

std::optional<Overlap> FindOverlap(const OrientedBox& box, const OrientedBox& other);
/// Only steep triangles count, and each pushes toward its front.
std::optional<Overlap> FindOverlap(const OrientedBox& box, const MeshCollider& other);

}  // namespace vantrel
