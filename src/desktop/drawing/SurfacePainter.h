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
    /// Draws into the bound canvas, and leaves culling, blending and the depth offset off. A clipped item is drawn only
    /// within a box around its clip.
    void Draw(std::span<const DrawItem> items, const ViewPlan& view, const FramePlan& frame, bool hasDepth);
    /// Copies the textures that have changed since they were last drawn. Done before a frame's first draw, it spares
    /// a software renderer from waiting, halfway through the frame, until the pixels already handed on are filled.
    void Prepare(std::span<const DrawItem> items);
    /// Copies one texture, if it has changed since it was last copied.
    void Prepare(const Texture& texture);
    void FreeOrphans();

    MipmapFilter mipmapFilter = MipmapFilter::Nearest;
    /// Draws after which the work so far is handed on, or 0 to leave that to the driver. A software renderer fills
    /// the pixels of what it has been handed on while the next draws are still being prepared.
    int flushInterval = 0;

private:
    ShaderProgram& ProgramFor(unsigned features);
    void SetMaterial(ShaderProgram& program, unsigned features, const Material& material, const Atmosphere& atmosphere);

    std::array<std::unique_ptr<ShaderProgram>, SurfaceShader::VARIANT_COUNT> _programs;
    CopyCache<GlMesh> _meshes;
    CopyCache<GlTexture> _textures;
    int _drawsSinceFlush = 0;
};

}  // namespace vantrel
