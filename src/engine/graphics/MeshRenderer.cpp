/*
 * Submits its mesh as one DrawItem and reports the mesh's bounds in world space; without a mesh it
 * draws nothing.
 */
#include "engine/graphics/MeshRenderer.h"

#include "engine/assets/Fields.h"

namespace vantrel {

void MeshRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields.Add("mesh", mesh);
}

Bounds MeshRenderer::bounds() const {
    if (!mesh || mesh->bounds().isEmpty()) return {};
    return mesh->bounds().Transformed(transform().localToWorld());
}

void MeshRenderer::Submit(const Viewpoint&, std::vector<DrawItem>& items) {
    if (!mesh || mesh->triangles.empty()) return;
    // What is wholly clear is not worth a draw.
    const Material* material = sharedMaterial().get();
    if (material && material->blend == Blend::Alpha && material->color.a == 0) return;
    // The item keeps a pointer to the mesh, so the mesh must live until the item is drawn.
    items.emplace_back(ItemOf(*mesh, transform().localToWorld())).clip = clip;
}

}  // namespace vantrel
