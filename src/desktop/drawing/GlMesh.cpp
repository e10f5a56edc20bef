/*
 * Keeps the device's copy of a mesh in one vertex buffer and one index buffer. The constructor
 * records the attribute layout and the index buffer's binding in a vertex array, so drawing only
 * has to bind that array. `Draw` compares the mesh's revision with the one last uploaded, and
 * refills both buffers first when they differ.
 */
#include "desktop/drawing/GlMesh.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstddef>

#include "desktop/drawing/DriverWarmUp.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Mesh.h"

namespace vantrel {
namespace {

struct Vertex {
    Vector3 position;
    Vector3 normal;
    Vector2 uv;
    Pixel color;
};

// The pointer refers to whichever buffer is bound to `GL_ARRAY_BUFFER` at the call, so bind that
// first. Bytes are normalised, so that a colour of 255 reaches the shader as 1.0; floats pass
// unchanged.
void DeclareAttribute(GLuint index, GLint size, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(index);
    // NOLINTNEXTLINE(performance-no-int-to-ptr): OpenGL takes the offset as a pointer
    glVertexAttribPointer(index, size, type, type == GL_UNSIGNED_BYTE, sizeof(Vertex), reinterpret_cast<void*>(offset));
}

}  // namespace

GlMesh::GlMesh() {
    glGenVertexArrays(1, &_vertexArray);
    glGenBuffers(1, &_vertexBuffer);
    glGenBuffers(1, &_indexBuffer);
    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
    DeclareAttribute(0, 3, GL_FLOAT, offsetof(Vertex, position));
    DeclareAttribute(1, 3, GL_FLOAT, offsetof(Vertex, normal));
    DeclareAttribute(2, 2, GL_FLOAT, offsetof(Vertex, uv));
    DeclareAttribute(3, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
}

GlMesh::~GlMesh() {
    glDeleteVertexArrays(1, &_vertexArray);
    glDeleteBuffers(1, &_vertexBuffer);
    glDeleteBuffers(1, &_indexBuffer);
}

void GlMesh::Draw(const Mesh& mesh) {
    glBindVertexArray(_vertexArray);
    if (_revision != mesh.revision().number()) {
        // The first upload is hinted as static; any later one shows that the mesh does change, and
        // is hinted as dynamic.
        const GLenum usage = _revision == 0 ? GL_STATIC_DRAW : GL_DYNAMIC_DRAW;
        UploadVertices(mesh, usage);
        UploadTriangles(mesh, usage);
        _revision = mesh.revision().number();
    }
    glDrawElements(GL_TRIANGLES, _indexCount, GL_UNSIGNED_INT, nullptr);
    DriverWarmUp::AfterDraw(GL_TRIANGLES);
}

void GlMesh::UploadVertices(const Mesh& mesh, unsigned usage) {
    constexpr Pixel WHITE{255, 255, 255, 255};
    // Static, so that its memory is reused from one upload to the next. All meshes share it, so it
    // must be cleared first and uploads must not overlap.
    static std::vector<Vertex> vertices;
    vertices.clear();
    vertices.reserve(mesh.vertices.size());
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        vertices.push_back({mesh.vertices[i], i < mesh.normals.size() ? mesh.normals[i] : Vector3(0, 1, 0),
                            i < mesh.uvs.size() ? mesh.uvs[i] : Vector2(0),
                            i < mesh.colors.size() ? Pixel::From(mesh.colors[i]) : WHITE});
    }
    // A vertex array does not remember this binding, so another mesh's buffer may be bound here.
    // It does remember the index buffer, which is why `UploadTriangles` binds nothing but needs
    // this mesh's vertex array bound.
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(), usage);
}

void GlMesh::UploadTriangles(const Mesh& mesh, unsigned usage) {
    static std::vector<GLuint> indices;
    indices.clear();
    indices.reserve(mesh.triangles.size());
    // Indices left over after the last whole triangle are ignored: of 7, the loop takes 0..2 and
    // 3..5, and stops at 6 because 8 is not below 7.
    for (std::size_t i = 0; i + 2 < mesh.triangles.size(); i += 3) {
        const auto a = static_cast<GLuint>(mesh.triangles[i]);
        const auto b = static_cast<GLuint>(mesh.triangles[i + 1]);
        const auto c = static_cast<GLuint>(mesh.triangles[i + 2]);
        // With 4 vertices, the triangle 1, 2, 4 is dropped whole, since an index past the buffer
        // must not reach the driver.
        if (std::max({a, b, c}) < mesh.vertices.size()) indices.insert(indices.end(), {a, b, c});
    }
    _indexCount = static_cast<int>(indices.size());
    const auto byteCount = static_cast<GLsizeiptr>(indices.size() * sizeof(GLuint));
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, byteCount, indices.data(), usage);
}

}  // namespace vantrel
