/*
 * Finds the level push that frees a box from another box or from a mesh. Both cases look for a
 * direction in which the shapes are apart, and stop at the first one found. Two boxes that pass
 * are pushed along their shallowest axis. For a mesh, the box is taken into the mesh's space, each
 * steep triangle it touches is ranked, and the winning normal is turned back to world space.
 */
#include "engine/physics/Overlap.h"

#include <array>

namespace vantrel {

namespace {

/// A triangle whose normal rises more than this is ground, not wall.
constexpr float STEEPEST_GROUND = 0.7f;

Vector3 Level(const Vector3& direction) {
    return Normalized(Vector3(direction.x, 0, direction.z));
}

Vector3 Across(const Vector3& level) {
    // A quarter turn to the right: forward (0, 0, 1) gives right (1, 0, 0).
    return {level.z, 0, -level.x};
}

/// The box's heading and its side. Neither changes when it leans or tips.
std::array<Vector3, 2> LevelAxes(const OrientedBox& box) {
    // A box tipped onto its nose or back has a forward axis too upright to give a heading, so its
    // up axis, by then nearly level, stands in.
    const Vector3 heading = std::abs(box.axes[2].y) < 0.99f ? Level(box.axes[2]) : Level(box.axes[1]);
    return {heading, Across(heading)};
}

/// How far the box reaches from its centre in a direction.
float Reach(const OrientedBox& box, const Vector3& direction) {
    float reach = 0;
    for (int axis = 0; axis < 3; ++axis) reach += std::abs(glm::dot(box.axes[axis], direction)) * box.halfSize[axis];
    return reach;
}

Bounds WithSkin(const Bounds& bounds) {
    return {bounds.min - CONTACT_SKIN, bounds.max + CONTACT_SKIN};
}

Overlap MakeOverlap(const OrientedBox& box, const Vector3& normal, float depth) {
    // The normal points toward the box, so the contact lies the other way from its centre. With a
    // reach of 1 and a depth of 0.1 it is 0.9 away, at the other shape's surface.
    return {normal, depth, box.center - normal * (Reach(box, normal) - depth)};
}

bool AreApart(const OrientedBox& box, const CollisionMesh::Triangle& triangle, const Vector3& direction) {
    // The triangle's extent along the direction, measured from the box's centre, must lie wholly
    // beyond the box's reach on one side.
    const auto [low, high] =
        std::minmax({glm::dot(triangle.a - box.center, direction), glm::dot(triangle.b - box.center, direction),
                     glm::dot(triangle.c - box.center, direction)});
    const float reach = Reach(box, direction) + CONTACT_SKIN;
    return low > reach || high < -reach;
}

/// The box as the mesh's own axes see it.
OrientedBox ToLocal(const OrientedBox& box, const Transform& transform) {
    const Quaternion turn = Inverse(transform.rotation());
    return {turn * (box.center - transform.position()),
            {turn * box.axes[0], turn * box.axes[1], turn * box.axes[2]},
            box.halfSize,
            box.bounds.Transformed(Compose(turn * -transform.position(), turn))};
}

}  // namespace

std::optional<Overlap> FindOverlap(const OrientedBox& box, const OrientedBox& other) {
    // For two boxes, height counts in this test alone; the axes below are all level.
    if (!WithSkin(box.bounds).Intersects(other.bounds)) return std::nullopt;

    Vector3 normal;
    float shallowest = INFINITY;
    for (const OrientedBox* shape : {&box, &other}) {
        for (const Vector3& axis : LevelAxes(*shape)) {
            const float offset = glm::dot(box.center - other.center, axis);
            // Reaches of 1 and 1 with centres 1.9 apart overlap by 0.1. A negative depth is a gap,
            // accepted down to the skin.
            const float depth = Reach(box, axis) + Reach(other, axis) - std::abs(offset);
            if (depth < -CONTACT_SKIN) return std::nullopt;
            if (depth < shallowest) {
                shallowest = depth;
                // The offset runs from the other box to this one, so the normal pushes this one
                // away.
                normal = offset < 0 ? -axis : axis;
            }
        }
    }
    return MakeOverlap(box, normal, shallowest);
}

std::optional<Overlap> FindOverlap(const OrientedBox& worldBox, const MeshCollider& other) {
    if (!other.mesh) return std::nullopt;
    const OrientedBox box = ToLocal(worldBox, other.transform());

    // A thin wall has a face on either side: the one that looks at the box's centre wins, and then the deepest.
    std::optional<std::pair<bool, float>> best;
    Vector3 bestNormal;
    other.mesh->VisitTriangles(WithSkin(box.bounds), [&](const CollisionMesh::Triangle& triangle) {
        const Vector3 faceNormal = triangle.normal();
        // The absolute value leaves out ceilings as well as floors. A 45 degree slope, at 0.707,
        // is already skipped.
        if (std::abs(faceNormal.y) > STEEPEST_GROUND) return;

        const Vector3 normal = Level(faceNormal);
        const auto [heading, side] = LevelAxes(box);
        for (const Vector3& direction : {normal, Across(normal), heading, side, Vector3(0, 1, 0)}) {
            if (AreApart(box, triangle, direction)) return;
        }
        const float distance = glm::dot(box.center - triangle.a, normal);
        // Pairs compare the facing first and the depth second. Take a wall 0.2 thick and a box of
        // reach 0.5 whose centre is 0.4 in front: the front face ranks (true, 0.1) and beats the
        // back face at (false, 1.1), which would pull the box through.
        const std::pair rank(distance >= 0, Reach(box, normal) - distance);
        if (!best || rank > *best) {
            best = rank;
            bestNormal = normal;
        }
    });
    if (!best) return std::nullopt;
    // The depth needs no conversion, because the mesh's space differs by a turn and a move alone.
    return MakeOverlap(worldBox, other.transform().rotation() * bestNormal, best->second);
}

}  // namespace vantrel
