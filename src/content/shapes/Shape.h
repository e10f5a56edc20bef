#pragma once

// A triangle mesh while it is being modelled. Shapes are plain values: make one with Shapes.h, place and colour it
// with the chained operations here, and add it to a larger one. A triangle's front is on the side of
// cross(b - a, c - a), and every operation keeps the normals of unit length and on that side.

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "engine/math/Math.h"

namespace vantrel {

struct Shape {
    struct Vertex {
        Vector3 position{0};
        Vector3 normal{0, 1, 0};
        Vector2 uv{0};
        Color color{1};
        /// Free for the builder: a swatch of a palette, a bone.
        int tag = 0;
    };

    /// A vertex that a part being taken out of a shape does not have yet.
    static constexpr std::uint32_t UNNUMBERED = ~0u;

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;

    bool empty() const { return indices.empty(); }
    int triangleCount() const { return static_cast<int>(indices.size() / 3); }
    Bounds bounds() const;
    /// The triangles whose first vertex passes the test, with only the vertices that they use.
    Shape Where(const std::function<bool(const Vertex&)>& test) const;
    /// The triangles of those numbers, in that order, with only the vertices that they use. `renumbered` holds
    /// `UNNUMBERED` for each vertex, and is left so: the parts of a large shape can share it, and need not clear it.
    Shape Triangles(std::span<const int> triangles, std::vector<std::uint32_t>& renumbered) const;

    Shape& Add(const Shape& other);
    /// Joins three vertices, unless they enclose no area.
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    /// Adds a flat convex polygon with vertices of its own.
    Shape& AddFace(const std::vector<Vector3>& corners);

    Shape& Move(const Vector3& offset);
    Shape& Turn(const Quaternion& rotation);
    /// Turns about an axis through the origin.
    Shape& Turn(float degrees, const Vector3& axis);
    /// A negative factor reflects; the triangles keep facing outward.
    Shape& Scale(const Vector3& factors);
    Shape& Apply(const Matrix4& matrix);
    /// Adds the reflection in the plane x = 0.
    Shape& Mirror();
    /// Moves every vertex along its normal, in metres.
    Shape& Inflate(float distance);

    Shape& Tint(const Color& color);
    /// `tag` is a number or an enumerator.
    template <class T>
    Shape& Tag(T tag) {
        for (Vertex& vertex : vertices) vertex.tag = static_cast<int>(tag);
        return *this;
    }
    /// Squeezes texture coordinates of 0..1 into a rectangle of an atlas.
    Shape& MapInto(const Vector2& corner, const Vector2& size);

    /// Turns the shape inside out.
    Shape& Flip();
    /// Flips the shape if, on the whole, it faces the point.
    Shape& FaceAwayFrom(const Vector3& inside);
    /// Gives each vertex the mean normal of the triangles that share it. Separate vertices in one place keep an edge.
    Shape& SmoothNormals();
};

}  // namespace vantrel
