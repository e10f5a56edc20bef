// Lens flares. Whether a flare is hidden is never read back: a small depth-tested square clears the picture's alpha
// where the flare shows, and the flare's vertex shader averages that alpha.
#pragma once

#include "desktop/drawing/RenderTarget.h"
#include "desktop/drawing/ShaderProgram.h"
#include "engine/graphics/FramePlan.h"

namespace vantrel {

class FlarePainter {
public:
    FlarePainter();

    /// Marks the canvas that the view has just been drawn on, with the view's viewport still set.
    void MarkVisibleParts(const ViewPlan& view);
    /// Adds the flares to the viewport that is set. `marked` holds the marked picture.
    void Draw(const ViewPlan& view, const RenderTarget& marked);

private:
    ShaderProgram _probe;
    ShaderProgram _glare;
};

}  // namespace vantrel
