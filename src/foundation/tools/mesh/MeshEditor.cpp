/*
 * Collects vertices, texture coordinates and triangle indices, and copies them into a mesh on
 * demand. In automatic mode a count of waiting points decides when the last four vertices become a
 * quad; a reset of that count breaks the strip without touching the lists.
 */
#include "foundation/tools/mesh/MeshEditor.h"

namespace vantrel {
namespace {

constexpr int PAIR = 2;
constexpr int QUAD = 4;

}  // namespace

MeshEditor::MeshEditor(bool autoMakeTriangles, bool flipTriangles)
    : flipTriangles(flipTriangles), _autoMakeTriangles(autoMakeTriangles) {}

void MeshEditor::setAutoMakeTriangles(bool on) {
    _autoMakeTriangles = on;
    // Starting at 2 counts the last pair as waiting, so the next pair joins it. Starting at 0
    // leaves the existing points unjoined.
    if (on) _autoMakeTrianglesCount = vertices.size() < QUAD ? 0 : PAIR;
}

void MeshEditor::AddVertices(const Vector3& v) {
    vertices.push_back(v);
    if (!_autoMakeTriangles || ++_autoMakeTrianglesCount < QUAD) return;
    // The pair just used also begins the next quad, so 4 points give one quad and 6 give two.
    _autoMakeTrianglesCount = PAIR;
    const int first = static_cast<int>(vertices.size()) - QUAD;
    MakePoly(first, first + 1, first + 2, first + 3);
}

void MeshEditor::AddVertices(std::span<const Vector3> array) {
    for (const Vector3& v : array) AddVertices(v);
}

void MeshEditor::MakePoly(int index1, int index2, int index3, int index4, bool flip) {
    if (flip) {
        // Both windings share the diagonal from 2 to 3; only the order of the corners, and so the
        // visible side, differs.
        triangles.insert(triangles.end(), {index1, index2, index3, index2, index4, index3});
    } else {
        triangles.insert(triangles.end(), {index1, index3, index2, index2, index3, index4});
    }
}

void MeshEditor::MakePoly(int index1, int index2, int index3, int index4) {
    MakePoly(index1, index2, index3, index4, flipTriangles);
}

void MeshEditor::MakePoly(std::span<const int> indices, bool flip) {
    if (indices.size() >= QUAD) MakePoly(indices[0], indices[1], indices[2], indices[3], flip);
}

void MeshEditor::Clear() {
    vertices.clear();
    UVs.clear();
    triangles.clear();
    ResetAutoMakeTriangles();
}

std::shared_ptr<Mesh> MeshEditor::BuildMesh() const {
    auto mesh = std::make_shared<Mesh>();
    mesh->vertices = vertices;
    mesh->uvs = UVs;
    mesh->triangles = triangles;
    mesh->RecalculateNormals();
    return mesh;
}

MeshEditor& operator+(MeshEditor& a, const MeshEditor& b) {
    // Appending an editor to itself needs a copy, because the insertions and the loop below would
    // read lists that are growing.
    if (&a == &b) return a + MeshEditor(b);
    const int offset = static_cast<int>(a.vertices.size());
    a.vertices.insert(a.vertices.end(), b.vertices.begin(), b.vertices.end());
    a.AddUV(b.UVs);
    for (int index : b.triangles) a.AddTriangles(index + offset);
    return a;
}

}  // namespace vantrel
