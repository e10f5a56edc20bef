/*
 * Edits indexed triangle meshes in place; the methods that return a reference can be chained.
 * Three indices in a row make a triangle, and its winding, which says which side is out, must
 * agree with its vertices' normals. So whatever reflects or flips a shape here changes both
 * together.
 */
#include "content/shapes/Shape.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <utility>

namespace vantrel {

namespace {

// Compared with a squared length, so it means a normal 1e-9 long, or half that in area.
constexpr float NO_AREA = 1e-18f;

/// The triangle's normal, twice its area long.
Vector3 AreaNormal(const Shape& shape, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const Vector3& origin = shape.vertices[a].position;
    return glm::cross(shape.vertices[b].position - origin, shape.vertices[c].position - origin);
}

void ReverseWinding(Shape& shape) {
    for (std::size_t i = 0; i < shape.indices.size(); i += 3) std::swap(shape.indices[i + 1], shape.indices[i + 2]);
}

}  // namespace

Bounds Shape::bounds() const {
    Bounds result;
    for (const Vertex& vertex : vertices) result.Encapsulate(vertex.position);
    return result;
}

Shape Shape::Where(const std::function<bool(const Vertex&)>& test) const {
    std::vector<int> kept;
    for (int triangle = 0; triangle < triangleCount(); ++triangle) {
        // The first corner speaks for the whole triangle, so none is ever split.
        if (test(vertices[indices[3 * triangle]])) kept.push_back(triangle);
    }
    std::vector<std::uint32_t> renumbered(vertices.size(), UNNUMBERED);
    return Triangles(kept, renumbered);
}

Shape Shape::Triangles(std::span<const int> triangles, std::vector<std::uint32_t>& renumbered) const {
    const auto cornersOf = [&](int triangle) { return std::span(indices).subspan(3 * triangle, 3); };
    Shape part;
    for (const int triangle : triangles) {
        for (const std::uint32_t index : cornersOf(triangle)) {
            // Triangles (7, 2, 9) and (2, 9, 4) become (0, 1, 2) and (1, 2, 3), sharing vertices
            // as before.
            if (renumbered[index] == UNNUMBERED) {
                renumbered[index] = static_cast<std::uint32_t>(part.vertices.size());
                part.vertices.push_back(vertices[index]);
            }
            part.indices.push_back(renumbered[index]);
        }
    }
    // The table must come in all UNNUMBERED and is left so. Undoing only the entries used keeps
    // reuse cheap for small parts of a big shape.
    for (const int triangle : triangles) {
        for (const std::uint32_t index : cornersOf(triangle)) renumbered[index] = UNNUMBERED;
    }
    return part;
}

Shape& Shape::Add(const Shape& other) {
    const auto first = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
    // With 4 vertices already here, index 2 becomes 6. `other` must be a different object, as its
    // lists are read while these grow.
    for (const std::uint32_t index : other.indices) indices.push_back(first + index);
    return *this;
}

void Shape::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const Vector3 normal = AreaNormal(*this, a, b, c);
    // A sliver is dropped, as it has no usable normal; its vertices stay.
    if (glm::dot(normal, normal) > NO_AREA) indices.insert(indices.end(), {a, b, c});
}

Shape& Shape::AddFace(const std::vector<Vector3>& corners) {
    Shape face;
    for (const Vector3& corner : corners) face.vertices.push_back({.position = corner});
    // A fan from the first corner: five corners give (0, 1, 2), (0, 2, 3) and (0, 3, 4), which
    // suits convex faces.
    for (std::uint32_t i = 2; i < corners.size(); ++i) face.AddTriangle(0, i - 1, i);
    return Add(face.SmoothNormals());
}

Shape& Shape::Move(const Vector3& offset) {
    for (Vertex& vertex : vertices) vertex.position += offset;
    return *this;
}

Shape& Shape::Turn(const Quaternion& rotation) {
    return Apply(glm::mat4_cast(rotation));
}

Shape& Shape::Turn(float degrees, const Vector3& axis) {
    return Turn(glm::angleAxis(glm::radians(degrees), glm::normalize(axis)));
}

Shape& Shape::Scale(const Vector3& factors) {
    return Apply(glm::scale(Matrix4(1), factors));
}

Shape& Shape::Apply(const Matrix4& matrix) {
    const glm::mat3 linear(matrix);
    // Keeps normals square to stretched surfaces: scaling x by 2 turns (0.71, 0.71, 0) into (0.45,
    // 0.89, 0). No factor may be 0, or there is no inverse.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(linear));
    for (Vertex& vertex : vertices) {
        vertex.position = Vector3(matrix * Vector4(vertex.position, 1));
        vertex.normal = glm::normalize(normalMatrix * vertex.normal);
    }
    if (glm::determinant(linear) < 0) ReverseWinding(*this);
    return *this;
}

Shape& Shape::Mirror() {
    // Copied first, so that Add does not read from the shape it extends.
    return Add(Shape(*this).Scale({-1, 1, 1}));
}

Shape& Shape::Inflate(float distance) {
    for (Vertex& vertex : vertices) vertex.position += vertex.normal * distance;
    return *this;
}

Shape& Shape::Tint(const Color& color) {
    for (Vertex& vertex : vertices) vertex.color = color;
    return *this;
}

Shape& Shape::MapInto(const Vector2& corner, const Vector2& size) {
    for (Vertex& vertex : vertices) vertex.uv = corner + vertex.uv * size;
    return *this;
}

Shape& Shape::Flip() {
    for (Vertex& vertex : vertices) vertex.normal = -vertex.normal;
    ReverseWinding(*this);
    return *this;
}

Shape& Shape::FaceAwayFrom(const Vector3& inside) {
    float volume = 0;
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        const Vector3 normal = AreaNormal(*this, indices[i], indices[i + 1], indices[i + 2]);
        // Sums six times the signed volume of the pyramids from `inside`; a negative total means
        // the shape faces inward. It flips as a whole, so its triangles must already agree.
        volume += glm::dot(normal, vertices[indices[i]].position - inside);
    }
    return volume < 0 ? Flip() : *this;
}

Shape& Shape::SmoothNormals() {
    std::vector<Vector3> sums(vertices.size(), Vector3(0));
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        // Left at its own length, so big triangles weigh more.
        const Vector3 normal = AreaNormal(*this, indices[i], indices[i + 1], indices[i + 2]);
        for (std::size_t corner = 0; corner < 3; ++corner) sums[indices[i + corner]] += normal;
    }
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        // A vertex in no triangle, or one whose sums cancel, keeps its normal.
        if (glm::dot(sums[i], sums[i]) > NO_AREA) vertices[i].normal = glm::normalize(sums[i]);
    }
    return *this;
}

}  // namespace vantrel
