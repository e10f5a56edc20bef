#pragma once

// The one mesh that holds every skid mark of a scene. Each strip owns a block of its quads and writes their
// corners; the mesh is rebuilt at most once a frame.

#include <memory>
#include <vector>

#include "foundation/tools/SingletonMonoBehaviour.h"

namespace vantrel {

class Mesh;

class TireSkidManager : public SingletonMonoBehaviour<TireSkidManager> {
public:
    static constexpr const char* ASSET_PATH = "Prefab/Tool/TireSkidManager";
    static constexpr int POLY_BLOCK_COUNT = 20;  ///< Quads in a strip.
    static constexpr int POLY_USER_COUNT = 20;   ///< Strips in a scene.
    static constexpr int POLY_MAX_COUNT = POLY_BLOCK_COUNT * POLY_USER_COUNT;
    static constexpr int POLY_VERTEX_COUNT = 4;

    /// The scene's manager, made on first use; null once the application is quitting.
    static TireSkidManager* instance() { return CachedInstance(ASSET_PATH, false); }

    void Created() override;
    void AfterFrame() override;

    /// Reserves a block and returns its first quad. From POLY_MAX_COUNT on there is no room for it.
    int NewPolyIndex();
    void Refresh() { _refresh = true; }

    std::vector<Vector3> vertices, normals;
    std::vector<Vector2> UVs;
    std::vector<int> triangles;

private:
    std::shared_ptr<Mesh> _mesh;
    int _polyIndex = 0;
    bool _refresh = false;
};

}  // namespace vantrel
