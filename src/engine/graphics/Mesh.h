// Triangles, drawn with one material. A triangle's front is the side from which its corners run clockwise.
// Fill the lists freely; call `Changed` after editing a mesh that may already have been drawn or measured.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/graphics/Revision.h"
#include "engine/math/Math.h"

namespace vantrel {

/// The bones that move one vertex. The weights add up to 1.
struct BoneWeight {
    std::array<std::uint8_t, 4> bones{};
    std::array<float, 4> weights{1, 0, 0, 0};
};

class Mesh {
public:
    /// For authored files: "Quad", "Cube" or "Sphere". Null for any other name.
    static std::shared_ptr<Mesh> Load(const std::string& path);

    /// A square of side 1 about the origin in the xy plane, seen from negative z.
    static Mesh Quad();
    /// A cube of side 1 about the origin.
    static Mesh Cube();
    /// A sphere of diameter 1 about the origin.
    static Mesh Sphere(int segments = 24);

    void Changed() { _revision.Advance(); }
    /// Empties the lists and keeps their memory.
    void Clear();
    /// Gives each vertex the mean normal of its triangles, weighted by their area.
    void RecalculateNormals();
    /// Adds `other` moved by `transform`. A mirroring transform keeps the fronts outside. Bone weights are copied as
    /// they are.
    void Append(const Mesh& other, const Matrix4& transform = Matrix4(1));
    /// Adds a rectangle from its corners: bottom left, top left, top right, bottom right. It has no normals.
    void AddQuad(const std::array<Vector3, 4>& corners, const Color& color, const Rect& uv = {0, 0, 1, 1});

    const Bounds& bounds() const;
    int triangleCount() const { return static_cast<int>(triangles.size() / 3); }
    const Revision& revision() const { return _revision; }

    std::string name;
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;  ///< One for each vertex, or none: all point up.
    std::vector<Vector2> uvs;      ///< One for each vertex, or none.
    std::vector<Color> colors;     ///< One for each vertex, or none: white. Channels are 0..1.
    std::vector<int> triangles;    ///< Three vertex indices each.

    std::vector<BoneWeight> boneWeights;  ///< One for each vertex of a skinned mesh.
    std::vector<Matrix4> bindPoses;       ///< For each bone: from the mesh's space to the bone's, at rest.

private:
    /// A copy starts unmeasured, as its revisions are counted anew.
    struct Measure {
        Measure() = default;
        Measure(const Measure&) {}
        Measure& operator=(const Measure&) { return *this; }

        Bounds bounds;
        std::uint64_t revision = 0;
    };

    Revision _revision;
    mutable Measure _measure;
};

/// Whether the transform turns a mesh inside out.
bool IsMirroring(const Matrix4& transform);
/// Turns normals as the transform turns their surface, without keeping their length. It is defined for a transform
/// that flattens, too.
glm::mat3 NormalMatrix(const Matrix4& transform);

}  // namespace vantrel
