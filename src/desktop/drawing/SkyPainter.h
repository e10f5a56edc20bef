// Draws the sky with its sun and clouds behind whatever is already in the depth buffer. It leaves out what lies
// below the horizon: clear the canvas to the fog's colour first.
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
