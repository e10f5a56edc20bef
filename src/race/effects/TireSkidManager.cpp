/*
 * Lays out the quads with fixed texture coordinates and indices once, then copies the corners that
 * strips have written into the mesh after frames that asked for it through Refresh.
 */
#include "race/effects/TireSkidManager.h"

#include <utility>

#include "engine/graphics/MeshRenderer.h"
#include "engine/scene/GameObject.h"

namespace vantrel {

void TireSkidManager::Created() {
    _mesh = std::make_shared<Mesh>();
    GetComponent<MeshRenderer>()->mesh = _mesh;

    vertices.assign(POLY_MAX_COUNT * POLY_VERTEX_COUNT, Vector3(0));
    normals = vertices;
    for (int quad = 0; quad < POLY_MAX_COUNT; ++quad) {
        const int first = quad * POLY_VERTEX_COUNT;
        UVs.insert(UVs.end(), {{0, 0}, {1, 0}, {0, 1}, {1, 1}});
        // The two triangles share the edge between corners 1 and 2; quad 1 gets 4, 6, 5 and 5, 6,
        // 7.
        triangles.insert(triangles.end(), {first, first + 2, first + 1, first + 1, first + 2, first + 3});
    }
}

int TireSkidManager::NewPolyIndex() {
    return std::exchange(_polyIndex, _polyIndex + POLY_BLOCK_COUNT);
}

void TireSkidManager::AfterFrame() {
    if (!std::exchange(_refresh, false)) return;
    _mesh->vertices = vertices;
    if (_mesh->triangles.empty()) {  // Only the corners ever move.
        _mesh->normals = normals;
        _mesh->uvs = UVs;
        _mesh->triangles = triangles;
    }
    _mesh->Changed();
}

}  // namespace vantrel
