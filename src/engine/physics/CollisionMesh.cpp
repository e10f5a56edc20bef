/*
 * Builds a binary tree of boxes over the triangles and finds the nearest front face along a ray.
 * `Build` reorders the triangles in place, so that each node covers one unbroken run of them, and
 * writes each node ahead of its children. `Intersect` walks that order and skips whole branches
 * whose box the ray misses. Each hit shortens the ray, which rules out more of the boxes that
 * follow.
 */
#include "engine/physics/CollisionMesh.h"

namespace vantrel {

namespace {

constexpr std::uint32_t LEAF_SIZE = 4;
/// Metres added around a node, so that flat ones have a thickness.
constexpr float NODE_MARGIN = 1e-3f;
/// A share of each triangle's size by which it overlaps its neighbours.
constexpr float EDGE_MARGIN = 1e-4f;

// Keeps the reciprocals finite. With a true zero, an origin lying exactly on a box face would give
// zero times infinity, which is not a number and spoils the comparisons.
Vector3 SafeReciprocal(const Vector3& direction) {
    Vector3 reciprocal;
    for (int axis = 0; axis < 3; ++axis) {
        reciprocal[axis] = 1 / (std::abs(direction[axis]) > 1e-12f ? direction[axis] : 1e-12f);
    }
    return reciprocal;
}

std::optional<float> DistanceToFront(const CollisionMesh::Triangle& triangle, const Ray& ray) {
    const Vector3 ab = triangle.b - triangle.a;
    const Vector3 ac = triangle.c - triangle.a;
    const Vector3 across = glm::cross(ray.direction, ac);
    // Positive when the ray runs against the triangle's normal; a back face or an edge-on triangle
    // gives zero or less and is missed. It also divides the results below.
    const float facing = glm::dot(ab, across);
    if (facing <= 0) return std::nullopt;

    const Vector3 offset = ray.origin - triangle.a;
    const Vector3 along = glm::cross(offset, ab);
    // `u` and `v` are the weights of corners b and c at the hit point; inside the triangle neither
    // is negative and their sum is at most 1.
    const float u = glm::dot(offset, across) / facing;
    const float v = glm::dot(ray.direction, along) / facing;
    const float distance = glm::dot(ac, along) / facing;
    const bool hits = u >= -EDGE_MARGIN && v >= -EDGE_MARGIN && u + v <= 1 + EDGE_MARGIN && distance >= 0;
    return hits ? std::optional(distance) : std::nullopt;
}

}  // namespace

CollisionMesh::CollisionMesh(std::span<const Vector3> vertices, std::span<const std::uint32_t> indices) {
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Triangle triangle{vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]]};
        // The length of this cross product is twice the area. Dropping slivers here keeps
        // `normal()` from normalising a zero vector.
        const Vector3 area = glm::cross(triangle.b - triangle.a, triangle.c - triangle.a);
        if (LengthSquared(area) > 1e-12f) _triangles.push_back(triangle);
    }
    if (!_triangles.empty()) Build(0, _triangles.size());
}

void CollisionMesh::Build(std::uint32_t first, std::uint32_t count) {
    const std::span triangles = std::span(_triangles).subspan(first, count);
    Bounds bounds;
    for (const Triangle& triangle : triangles) {
        for (const Vector3& corner : {triangle.a, triangle.b, triangle.c}) bounds.Encapsulate(corner);
    }

    const std::size_t index = _nodes.size();
    // An inner node stores a count of 0, so that a walk visits its triangles through the leaves
    // and not twice.
    _nodes.push_back({{bounds.min - NODE_MARGIN, bounds.max + NODE_MARGIN}, 0, first, count <= LEAF_SIZE ? count : 0});
    if (count > LEAF_SIZE) {
        const Vector3 size = bounds.size();
        const int axis = size.x >= size.y && size.x >= size.z ? 0 : size.y > size.z ? 1 : 2;
        const std::uint32_t half = count / 2;
        // Splits at the median along the longest side, ordering by the sum of the corners, which
        // ranks like the centroid. Ten triangles become 5 and 5, and each 5 becomes leaves of 2
        // and 3.
        std::ranges::nth_element(triangles, triangles.begin() + half, {},
                                 [axis](const Triangle& t) { return t.a[axis] + t.b[axis] + t.c[axis]; });
        Build(first, half);
        Build(first + half, count - half);
    }
    // Set once the whole branch is written, and through the index, because the calls above can
    // reallocate `_nodes` and leave a reference dangling.
    _nodes[index].after = _nodes.size();
}

std::optional<SurfaceHit> CollisionMesh::Intersect(const Ray& ray, float maxDistance) const {
    const Vector3 reciprocal = SafeReciprocal(ray.direction);
    // Most rays look straight down for the ground, and for those the box around the ray says all.
    const bool isVertical = ray.direction.x == 0 && ray.direction.z == 0;
    const Vector3 end(ray.origin.x, ray.origin.y + ray.direction.y * maxDistance, ray.origin.z);
    const Bounds column{glm::min(ray.origin, end), glm::max(ray.origin, end)};
    const auto crosses = [&](const Bounds& bounds) {
        if (isVertical) return bounds.Intersects(column);
        const Vector3 a = (bounds.min - ray.origin) * reciprocal;
        const Vector3 b = (bounds.max - ray.origin) * reciprocal;
        const Vector3 entry = glm::min(a, b);
        const Vector3 exit = glm::max(a, b);
        // `maxDistance` is captured by reference, so this test tightens with each hit. The
        // vertical column keeps its first length and relies on the distance check below.
        return std::max({entry.x, entry.y, entry.z, 0.0f}) <= std::min({exit.x, exit.y, exit.z, maxDistance});
    };

    const Triangle* nearest = nullptr;
    Walk(crosses, [&](const Triangle& triangle) {
        const std::optional<float> distance = DistanceToFront(triangle, ray);
        if (distance && *distance <= maxDistance) {
            maxDistance = *distance;
            nearest = &triangle;
        }
    });
    if (!nearest) return std::nullopt;
    return SurfaceHit{maxDistance, nearest->normal()};
}

}  // namespace vantrel
