// Draws a mesh that bends with a skeleton. `bones[i]` goes with the mesh's `bindPoses[i]`; the bones alone place the
// vertices, and a missing bone leaves its vertices at rest on this object. Only what a camera sees is skinned.
#pragma once

#include "engine/graphics/Mesh.h"
#include "engine/graphics/Renderer.h"

namespace vantrel {

class SkinnedMeshRenderer : public Renderer {
public:
    void Describe(Fields& fields) override;
    Bounds bounds() const override;
    void Submit(const Viewpoint& viewpoint, std::vector<DrawItem>& items) override;

    /// Takes the bones' present pose as the one that the mesh was modelled in, and writes its `bindPoses`.
    void BindToCurrentPose();
    /// The mesh as the bones pose it now, in world space.
    const Mesh& BakeMesh();

    std::shared_ptr<Mesh> mesh;
    std::vector<Ref<Transform>> bones;
    float boundsPadding = 0.4f;  ///< Metres that the skin reaches beyond the joints.

private:
    void CopyUnposedLists();
    /// Returns whether any bone has moved.
    bool ReadBones();
    void Skin();

    Mesh _posed;
    std::weak_ptr<const void> _posedSource;
    std::uint64_t _posedRevision = 0;
    std::vector<Matrix4> _boneMatrices;  ///< From the mesh to the world for each bone, then for the object itself.
};

}  // namespace vantrel
