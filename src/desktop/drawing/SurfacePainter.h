// Draws meshes with their materials, and keeps the device's copies of both.
#pragma once

#include <array>
#include <span>

#include "desktop/drawing/CopyCache.h"
#include "desktop/drawing/GlMesh.h"
#include "desktop/drawing/GlTexture.h"
#include "desktop/drawing/ShaderProgram.h"
#include "desktop/drawing/SurfaceShader.h"
#include "engine/graphics/FramePlan.h"

namespace vantrel {

class SurfacePainter {
public:
    /// Draws into the bound canvas, and leaves culling, blending and the depth offset off.
    void Draw(std::span<const DrawItem> items, const ViewPlan& view, const FramePlan& frame, bool hasDepth);
    void FreeOrphans();

    MipmapFilter mipmapFilter = MipmapFilter::Nearest;

private:
    ShaderProgram& ProgramFor(unsigned features);
    void SetMaterial(ShaderProgram& program, unsigned features, const Material& material, const Atmosphere& atmosphere);

    std::array<std::unique_ptr<ShaderProgram>, SurfaceShader::VARIANT_COUNT> _programs;
    CopyCache<GlMesh> _meshes;
    CopyCache<GlTexture> _textures;
};

}  // namespace vantrel
