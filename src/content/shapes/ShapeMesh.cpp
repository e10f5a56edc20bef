/*
 * Splits a shape's vertices into the mesh's parallel arrays, so that one index reads the same
 * vertex in each; a vertex's tag is not carried over.
 */
#include "content/shapes/ShapeMesh.h"

namespace vantrel {

std::shared_ptr<Mesh> ToMesh(const Shape& shape) {
    auto mesh = std::make_shared<Mesh>();
    for (const Shape::Vertex& vertex : shape.vertices) {
        mesh->vertices.push_back(vertex.position);
        mesh->normals.push_back(vertex.normal);
        mesh->uvs.push_back(vertex.uv);
        mesh->colors.push_back(vertex.color);
    }
    mesh->triangles.assign(shape.indices.begin(), shape.indices.end());
    return mesh;
}

}  // namespace vantrel
