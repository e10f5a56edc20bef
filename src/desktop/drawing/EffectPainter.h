// Blur and bloom, which work at a quarter of the picture's width and height, and a filter that smooths edges.
#pragma once

#include "desktop/drawing/RenderTarget.h"
#include "desktop/drawing/ShaderProgram.h"
#include "engine/graphics/FramePlan.h"

namespace vantrel {

class EffectPainter {
public:
    EffectPainter();

    /// Fills `target` with `source` under the view's blur and bloom.
    void Apply(const ViewPlan& view, const RenderTarget& source, const Canvas& target, const PixelRect& pictureSize,
               bool filterEdges);

private:
    void Copy(const RenderTarget& source, const Canvas& target);
    void CopySmoothingEdges(const RenderTarget& source, const Canvas& target);
    void AddGlow(const Canvas& target, float intensity);
    void Stretch(const RenderTarget& source, const Canvas& target, const Vector4& scale);
    /// Keeps what is brighter than `threshold`.
    void Reduce(const RenderTarget& source, const RenderTarget& reduced, float threshold);
    /// `radius` is a fraction of the picture's height.
    void BlurInPlace(const RenderTarget& reduced, float radius);
    void BlurPass(const RenderTarget& source, const RenderTarget& target, const Vector2& step);

    ShaderProgram _reduce;
    ShaderProgram _blur;
    ShaderProgram _copy;
    ShaderProgram _smoothEdges;
    RenderTarget _blurred{RenderTarget::Kind::Color};
    RenderTarget _glow{RenderTarget::Kind::Color};
    RenderTarget _scratch{RenderTarget::Kind::Color};
};

}  // namespace vantrel
