// Draws the sky with its sun and clouds behind whatever is already in the depth buffer.
#pragma once

#include "desktop/drawing/GlTexture.h"
#include "desktop/drawing/ShaderProgram.h"
#include "engine/graphics/FramePlan.h"

namespace vantrel {

class SkyPainter {
public:
    SkyPainter();

    void Draw(const ViewPlan& view, const FramePlan& frame);

private:
    ShaderProgram _program;
    Texture _clouds;
    GlTexture _cloudsCopy;
};

}  // namespace vantrel
