// The device's copy of one mesh. Attributes: 0 position, 1 normal, 2 texture coordinates, 3 colour.
#pragma once

#include <cstdint>

namespace vantrel {

class Mesh;

class GlMesh {
public:
    GlMesh();
    GlMesh(const GlMesh&) = delete;
    GlMesh& operator=(const GlMesh&) = delete;
    ~GlMesh();

    /// Brings the copy up to date, and draws it. Triangles that name a missing vertex are left out.
    void Draw(const Mesh& mesh);

private:
    void UploadVertices(const Mesh& mesh, unsigned usage);
    void UploadTriangles(const Mesh& mesh, unsigned usage);

    unsigned _vertexArray = 0;
    unsigned _vertexBuffer = 0;
    unsigned _indexBuffer = 0;
    int _indexCount = 0;
    std::uint64_t _revision = 0;
};

}  // namespace vantrel
