#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/math/Math.h"

namespace vantrel {

struct SurfaceHit {
    float distance = 0;
    Vector3 normal;
};

/// Triangles in a tree of boxes, for rays and overlaps. A triangle a, b, c faces along cross(b - a, c - a).
class CollisionMesh {
public:
    struct Triangle {
        Vector3 a, b, c;

        Vector3 normal() const { return glm::normalize(glm::cross(b - a, c - a)); }
    };

    /// Three indices for each triangle. Triangles without area are left out.
    CollisionMesh(std::span<const Vector3> vertices, std::span<const std::uint32_t> indices);

    Bounds bounds() const { return _nodes.empty() ? Bounds() : _nodes[0].bounds; }

    /// The nearest front face along the ray. No ray slips between two triangles that share an edge.
    std::optional<SurfaceHit> Intersect(const Ray& ray, float maxDistance) const;

    /// Calls `visit` with every triangle that may touch `region`.
    template <class Visitor>
    void VisitTriangles(const Bounds& region, Visitor&& visit) const {
        Walk([&](const Bounds& bounds) { return bounds.Intersects(region); }, visit);
    }

private:
    /// Nodes lie in depth-first order, so a walk needs no stack.
    struct TreeNode {
        Bounds bounds;
        std::uint32_t after = 0;  ///< the first node that is not below this one
        std::uint32_t firstTriangle = 0;
        std::uint32_t triangleCount = 0;  ///< 0 for an inner node
    };

    template <class Test, class Visitor>
    void Walk(Test&& enters, Visitor&& visit) const {
        for (std::uint32_t index = 0; index < _nodes.size();) {
            const TreeNode& node = _nodes[index];
            if (!enters(node.bounds)) {
                index = node.after;
                continue;
            }
            for (std::uint32_t i = 0; i < node.triangleCount; ++i) visit(_triangles[node.firstTriangle + i]);
            ++index;
        }
    }

    void Build(std::uint32_t first, std::uint32_t count);

    std::vector<Triangle> _triangles;
    std::vector<TreeNode> _nodes;
};

}  // namespace vantrel
