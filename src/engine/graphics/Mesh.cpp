/*
 * Builds the stock shapes and edits triangle meshes. AddQuad makes the square that Quad returns,
 * and Cube places six copies of it through Append. The optional lists are either empty or as long
 * as the vertices, and Append pads them to keep that so. Clear, RecalculateNormals, Append and
 * AddQuad end in Changed, whose revision tells bounds() to measure again. Corner order decides
 * which side is the front, so it must survive each edit.
 */
#include "engine/graphics/Mesh.h"

#include <glm/matrix.hpp>

namespace vantrel {
namespace {

const Color WHITE{1, 1, 1, 1};
const Vector3 UP{0, 1, 0};

/// Joins two optional lists, filling in for whichever mesh lacks its own.
template <class T>
void AppendList(std::vector<T>& list, std::size_t ownCount, const std::vector<T>& other, std::size_t otherCount,
                const T& missing) {
    // A list that both meshes lack stays empty, as empty has a meaning of its own, such as white
    // or no uvs.
    if (list.empty() && other.empty()) return;
    // Pads before and after the insert: 4 vertices without colours joined to 4 with them give 4
    // white entries, then the other's 4.
    list.resize(ownCount, missing);
    list.insert(list.end(), other.begin(), other.end());
    list.resize(ownCount + otherCount, missing);
}

}  // namespace

std::shared_ptr<Mesh> Mesh::Load(const std::string& path) {
    if (path == "Quad") return std::make_shared<Mesh>(Quad());
    if (path == "Cube") return std::make_shared<Mesh>(Cube());
    if (path == "Sphere") return std::make_shared<Mesh>(Sphere());
    return nullptr;
}

Mesh Mesh::Quad() {
    Mesh quad;
    quad.AddQuad({{{-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}}}, WHITE);
    // No colours already means white, so a cube built from this square needs no colour list
    // either.
    quad.colors.clear();
    quad.RecalculateNormals();
    return quad;
}

Mesh Mesh::Cube() {
    const Mesh side = Quad();
    Mesh cube;
    // Four turns about y make the sides and two about x the ends. Each face keeps its own 4
    // vertices, 24 in all, so normals are not shared across an edge.
    for (const Vector3& angles : {Vector3(0, 0, 0), {0, 90, 0}, {0, 180, 0}, {0, 270, 0}, {90, 0, 0}, {270, 0, 0}}) {
        const Quaternion turn = Euler(angles);
        cube.Append(side, Compose(turn * Vector3(0, 0, -0.5f), turn));
    }
    return cube;
}

Mesh Mesh::Sphere(int segments) {
    const int rings = segments / 2;
    Mesh sphere;
    // Rows run from the bottom pole to the top. The default 24 segments give 13 rows of 25
    // vertices; the 25th repeats the first place with u = 1, so that the texture closes.
    for (int ring = 0; ring <= rings; ++ring) {
        for (int segment = 0; segment <= segments; ++segment) {
            const Vector2 uv = Vector2(segment, ring) / Vector2(segments, rings);
            const float radius = std::sin(uv.y * PI);
            const Vector3 normal(radius * std::cos(uv.x * 2 * PI), -std::cos(uv.y * PI),
                                 radius * std::sin(uv.x * 2 * PI));
            sphere.vertices.push_back(normal * 0.5f);
            sphere.normals.push_back(normal);
            sphere.uvs.push_back(uv);
            // The last row and column only close the grid and start no cell of their own.
            if (ring == rings || segment == segments) continue;
            const int low = ring * (segments + 1) + segment;
            const int high = low + segments + 1;
            sphere.triangles.insert(sphere.triangles.end(), {low, high, high + 1, low, high + 1, low + 1});
        }
    }
    return sphere;
}

void Mesh::Clear() {
    vertices.clear();
    normals.clear();
    uvs.clear();
    colors.clear();
    triangles.clear();
    boneWeights.clear();
    bindPoses.clear();
    Changed();
}

void Mesh::RecalculateNormals() {
    normals.assign(vertices.size(), Vector3(0));
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const std::size_t a = triangles[i];
        const std::size_t b = triangles[i + 1];
        const std::size_t c = triangles[i + 2];
        // A negative index has become a huge unsigned one, so this skips it too.
        if (std::max({a, b, c}) >= vertices.size()) continue;
        // The cross product is twice the triangle's area long; adding it unnormalised gives the
        // weighting.
        const Vector3 weighted = glm::cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
        for (std::size_t corner : {a, b, c}) normals[corner] += weighted;
    }
    // A vertex without triangles, or whose triangles cancel out, has a zero sum that cannot be
    // normalised.
    for (Vector3& normal : normals) normal = LengthSquared(normal) > 0 ? glm::normalize(normal) : UP;
    Changed();
}

void Mesh::Append(const Mesh& other, const Matrix4& transform) {
    // Growing the lists while reading from them would invalidate the source, so a mesh is appended
    // to itself from a copy.
    if (&other == this) return Append(Mesh(other), transform);

    const std::size_t first = vertices.size();
    const std::size_t count = other.vertices.size();
    for (const Vector3& vertex : other.vertices) vertices.push_back(MultiplyPoint(transform, vertex));
    AppendList(normals, first, other.normals, count, UP);
    AppendList(uvs, first, other.uvs, count, Vector2(0));
    AppendList(colors, first, other.colors, count, WHITE);
    AppendList(boneWeights, first, other.boneWeights, count, BoneWeight());

    const glm::mat3 normalTransform = NormalMatrix(transform);
    for (std::size_t i = first; i < normals.size(); ++i) {
        const Vector3 normal = normalTransform * normals[i];
        normals[i] = LengthSquared(normal) > 0 ? glm::normalize(normal) : UP;
    }

    const int offset = static_cast<int>(first);
    // Mirroring reverses the winding, so the last two corners swap: 0, 1, 2 becomes 0, 2, 1.
    const int second = IsMirroring(transform) ? 2 : 1;
    for (std::size_t i = 0; i + 2 < other.triangles.size(); i += 3) {
        const int* corners = &other.triangles[i];
        triangles.insert(triangles.end(),
                         {offset + corners[0], offset + corners[second], offset + corners[3 - second]});
    }
    Changed();
}

void Mesh::AddQuad(const std::array<Vector3, 4>& corners, const Color& color, const Rect& uv) {
    const int first = static_cast<int>(vertices.size());
    // Fills in for earlier vertices that lack entries, so that the new ones line up with the new
    // corners.
    uvs.resize(first);
    colors.resize(first, WHITE);
    vertices.insert(vertices.end(), corners.begin(), corners.end());
    uvs.insert(uvs.end(), {uv.min(), {uv.x, uv.max().y}, uv.max(), {uv.max().x, uv.y}});
    colors.insert(colors.end(), corners.size(), color);
    triangles.insert(triangles.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    Changed();
}

const Bounds& Mesh::bounds() const {
    // The empty test catches a new or copied mesh, whose revision might match by chance.
    if (_measure.revision != _revision.number() || _measure.bounds.isEmpty()) {
        _measure.bounds = {};
        for (const Vector3& vertex : vertices) _measure.bounds.Encapsulate(vertex);
        _measure.revision = _revision.number();
    }
    return _measure.bounds;
}

bool IsMirroring(const Matrix4& transform) {
    // Scale (-1, 1, 1) gives -1 and mirrors; (-1, -1, 1) gives 1 and is only a half turn.
    return glm::determinant(glm::mat3(transform)) < 0;
}

glm::mat3 NormalMatrix(const Matrix4& transform) {
    const glm::mat3 axes(transform);
    // Cofactors equal the inverse transpose times the determinant, without its division. Scale (2,
    // 1, 1) gives (1, 2, 2), which leans a slanted normal away from the stretch. A negative
    // determinant would flip the normals, hence the sign below.
    const glm::mat3 cofactors(glm::cross(axes[1], axes[2]), glm::cross(axes[2], axes[0]), glm::cross(axes[0], axes[1]));
    return IsMirroring(transform) ? -cofactors : cofactors;
}

}  // namespace vantrel
