// Lists of vertices, texture coordinates and triangles that become a mesh. With automatic triangles, points come in
// pairs, and each pair after the first forms a quad with the pair before.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/graphics/Mesh.h"

namespace vantrel {

class MeshEditor {
public:
    explicit MeshEditor(bool autoMakeTriangles = false, bool flipTriangles = false);

    bool autoMakeTriangles() const { return _autoMakeTriangles; }
    /// Switched on with four points or more, it carries on from the last pair.
    void setAutoMakeTriangles(bool on);
    /// The next pair starts a new strip.
    void ResetAutoMakeTriangles() { _autoMakeTrianglesCount = 0; }

    void AddVertices(const Vector3& v);
    void AddVertices(std::span<const Vector3> array);
    void AddUV(const Vector2& v) { UVs.push_back(v); }
    void AddUV(std::span<const Vector2> array) { UVs.insert(UVs.end(), array.begin(), array.end()); }
    void AddTriangles(int index) { triangles.push_back(index); }
    void AddTriangles(std::span<const int> array) { triangles.insert(triangles.end(), array.begin(), array.end()); }

    /// Two triangles between the pair 1, 2 and the pair 3, 4. Unflipped, left-right pairs along a path face up.
    void MakePoly(int index1, int index2, int index3, int index4, bool flip);
    void MakePoly(int index1, int index2, int index3, int index4);
    /// Takes the first four indices.
    void MakePoly(std::span<const int> indices, bool flip);

    void Clear();
    /// A new mesh, with normals.
    std::shared_ptr<Mesh> BuildMesh() const;
    /// Only an editor stores meshes: these write nothing.
    std::shared_ptr<Mesh> Save(const std::string& /*path*/) const { return BuildMesh(); }
    static void Save(const Mesh& /*mesh*/, const std::string& /*path*/) {}

    /// Appends `b` to `a`, which is changed.
    friend MeshEditor& operator+(MeshEditor& a, const MeshEditor& b);

    std::vector<Vector3> vertices;
    std::vector<Vector2> UVs;
    std::vector<int> triangles;
    bool flipTriangles;

private:
    bool _autoMakeTriangles;
    int _autoMakeTrianglesCount = 0;  ///< Points that are waiting for their quad.
};

}  // namespace vantrel
