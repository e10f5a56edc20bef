/*
 * Skins a mesh on the CPU and hands it to the camera already in world space. Submit calls
 * BakeMesh, which first recopies the source lists into _posed if the mesh is another one or has a
 * new revision, then reads the bone matrices, and skins only if one of them differs from the last
 * bake. _boneMatrices links these steps: its last entry is the object's own matrix, which stands
 * in wherever a bone is missing.
 */
#include "engine/graphics/SkinnedMeshRenderer.h"

#include <glm/matrix.hpp>

#include "engine/assets/Fields.h"

namespace vantrel {
namespace {

Matrix4 BlendBones(const BoneWeight& weight, const std::vector<Matrix4>& bones, const Matrix4& atRest) {
    const auto bone = [&](int slot) -> const Matrix4& {
        return weight.bones[slot] < bones.size() ? bones[weight.bones[slot]] : atRest;
    };
    // The sum is not normalised, so the weights are expected to add up to 1: 0.75 and 0.25 give
    // three quarters of the first matrix and one quarter of the second.
    Matrix4 blended = bone(0) * weight.weights[0];
    for (int slot = 1; slot < static_cast<int>(weight.weights.size()); ++slot) {
        if (weight.weights[slot] != 0) blended += bone(slot) * weight.weights[slot];
    }
    return blended;
}

}  // namespace

void SkinnedMeshRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields.Add("mesh", mesh);
    fields.Add("bones", bones);
    fields.Add("boundsPadding", boundsPadding);
}

Bounds SkinnedMeshRenderer::bounds() const {
    if (!mesh || mesh->vertices.empty()) return {};
    Bounds joints;
    for (const Ref<Transform>& bone : bones) {
        if (bone) joints.Encapsulate(bone->position());
    }
    // With no bone present the vertices rest on this object, so the mesh's own box placed by its
    // transform is the right one.
    if (joints.isEmpty()) return mesh->bounds().Transformed(transform().localToWorld());
    // The padding grows with the object: at a scale of 2 the default 0.4 becomes 0.8 on each side.
    // The absolute value keeps a mirrored object from shrinking the box.
    const Vector3 padding = glm::abs(transform().worldScale()) * boundsPadding;
    return {joints.min - padding, joints.max + padding};
}

void SkinnedMeshRenderer::Submit(const Viewpoint&, std::vector<DrawItem>& items) {
    // The identity matrix goes with the item because the baked vertices are already in the world.
    if (mesh && !mesh->triangles.empty()) items.push_back(ItemOf(BakeMesh(), Matrix4(1)));
}

void SkinnedMeshRenderer::BindToCurrentPose() {
    if (!mesh) return;
    mesh->bindPoses.clear();
    for (const Ref<Transform>& bone : bones) {
        // Multiplied by the bone's present matrix this gives back the object's own, so in this
        // pose the mesh looks unbent. The mesh is shared, so the new poses reach its other users
        // too.
        mesh->bindPoses.push_back(bone ? glm::inverse(bone->localToWorld()) * transform().localToWorld() : Matrix4(1));
    }
    mesh->Changed();
}

const Mesh& SkinnedMeshRenderer::BakeMesh() {
    if (!mesh) {
        _posed.Clear();
        _posedSource.reset();
        return _posed;
    }
    // A mesh that is gone locks to null, so a new one whose counter has the same address is not
    // taken for it.
    if (_posedSource.lock().get() != mesh->revision().identity() || _posedRevision != mesh->revision().number()) {
        CopyUnposedLists();
    }
    if (ReadBones()) Skin();
    return _posed;
}

void SkinnedMeshRenderer::CopyUnposedLists() {
    _posed.vertices = mesh->vertices;
    _posed.normals = mesh->normals;
    _posed.uvs = mesh->uvs;
    _posed.colors = mesh->colors;
    _posed.triangles = mesh->triangles;
    _posedSource = mesh->revision().lifetime();
    _posedRevision = mesh->revision().number();
    // An empty list never has the size that ReadBones expects, which forces the fresh copy to be
    // skinned.
    _boneMatrices.clear();
}

bool SkinnedMeshRenderer::ReadBones() {
    const std::size_t boneCount = std::min(bones.size(), mesh->bindPoses.size());
    bool moved = _boneMatrices.size() != boneCount + 1;
    _boneMatrices.resize(boneCount + 1);
    for (std::size_t i = 0; i <= boneCount; ++i) {
        const bool present = i < boneCount && bones[i];
        // The last round, where i equals boneCount, stores the object's matrix; `present` is then
        // false before either list is read out of range.
        const Matrix4 matrix = present ? bones[i]->localToWorld() * mesh->bindPoses[i] : transform().localToWorld();
        moved = moved || matrix != _boneMatrices[i];
        _boneMatrices[i] = matrix;
    }
    return moved;
}

void SkinnedMeshRenderer::Skin() {
    const Matrix4& atRest = _boneMatrices.back();
    for (std::size_t i = 0; i < mesh->vertices.size(); ++i) {
        // Vertices past the end of the weight list simply follow the object.
        const Matrix4 matrix =
            i < mesh->boneWeights.size() ? BlendBones(mesh->boneWeights[i], _boneMatrices, atRest) : atRest;
        _posed.vertices[i] = MultiplyPoint(matrix, mesh->vertices[i]);
        if (i < mesh->normals.size()) _posed.normals[i] = MultiplyVector(matrix, mesh->normals[i]);
    }
    _posed.Changed();
}

}  // namespace vantrel
