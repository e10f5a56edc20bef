// Draws a mesh at its object's transform. The mesh may be shared, and may change every frame.
#pragma once

#include "engine/graphics/Mesh.h"
#include "engine/graphics/Renderer.h"

namespace vantrel {

class MeshRenderer : public Renderer {
public:
    void Describe(Fields& fields) override;
    Bounds bounds() const override;
    void Submit(const Viewpoint& viewpoint, std::vector<DrawItem>& items) override;

    std::shared_ptr<Mesh> mesh;
    std::optional<ClipRect> clip;  ///< For see-through materials only.
};

}  // namespace vantrel
