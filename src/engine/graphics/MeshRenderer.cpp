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
    items.emplace_back(ItemOf(*mesh, transform().localToWorld())).clip = clip;
}

}  // namespace vantrel
