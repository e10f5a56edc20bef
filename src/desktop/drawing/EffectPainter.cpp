/*
 * Draws a view's picture onto its target by way of shaders that each cover the whole target.
 * Without blur, the source is copied at full size, with or without edge smoothing, and the blurred
 * glow is added on top. With blur, the glow joins the reduced picture first, one blur then spreads
 * both, and the result is stretched over the target. The reduced targets are kept between calls
 * and refilled before they are read, so no picture carries over from one view to the next.
 */
#include "desktop/drawing/EffectPainter.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>

namespace vantrel {
namespace {

constexpr int REDUCTION = 4;
constexpr float BLOOM_RADIUS = 0.012f;
constexpr float BLUR_PASS_RADIUS = 1.7f;  ///< Pixels that one pass spreads over, with steps of one pixel.
constexpr float WIDEST_BLUR_STEP = 1.4f;  ///< Pixels; wider steps show as bands.
constexpr int MOST_BLUR_PASSES = 6;

// Averages four taps, then dims the result by how far its brightness exceeds the threshold. With a
// threshold of 0.6, a brightness of 0.8 keeps 0.2 / 0.401, about half. The 1.001 keeps the divisor
// above zero at a threshold of 1, and a threshold of 0 keeps the picture whole.
constexpr const char* REDUCE = R"(
uniform sampler2D uSource;
uniform vec2 uStep;
uniform float uThreshold;
in vec2 vUv;
out vec4 oColor;
void main() {
    vec2 across = vec2(uStep.x, -uStep.y);
    vec4 color = 0.25 * (texture(uSource, vUv + uStep) + texture(uSource, vUv - uStep) +
                         texture(uSource, vUv + across) + texture(uSource, vUv - across));
    float brightness = mix(dot(color.rgb, vec3(0.3, 0.55, 0.15)), max(color.r, max(color.g, color.b)), 0.5);
    float kept = uThreshold > 0.0 ? clamp((brightness - uThreshold) / (1.001 - uThreshold), 0.0, 1.0) : 1.0;
    oColor = color * kept;
}
)";

// Nine taps of a bell curve, read as five by landing between pixels.
constexpr const char* BLUR = R"(
uniform sampler2D uSource;
uniform vec2 uStep;
in vec2 vUv;
out vec4 oColor;
void main() {
    oColor = 0.227 * texture(uSource, vUv) +
             0.3162 * (texture(uSource, vUv + uStep * 1.385) + texture(uSource, vUv - uStep * 1.385)) +
             0.0703 * (texture(uSource, vUv + uStep * 3.231) + texture(uSource, vUv - uStep * 3.231));
}
)";

constexpr const char* COPY = R"(
uniform sampler2D uSource;
uniform vec4 uScale;
in vec2 vUv;
out vec4 oColor;
void main() { oColor = texture(uSource, vUv) * uScale; }
)";

// Finds the run of an edge from the brightness at the pixel's four corners, and blurs along it. The longer blur is
// dropped when it strays outside the brightness seen here, since it has then crossed something else.
constexpr const char* SMOOTH_EDGES = R"(
uniform sampler2D uSource;
uniform vec2 uPixel;
in vec2 vUv;
out vec4 oColor;

vec3 At(vec2 offset) { return textureLod(uSource, vUv + offset * uPixel, 0.0).rgb; }
float Brightness(vec3 color) { return dot(color, vec3(0.3, 0.55, 0.15)); }

void main() {
    vec4 corners = vec4(Brightness(At(vec2(-0.5, -0.5))), Brightness(At(vec2(0.5, -0.5))),
                        Brightness(At(vec2(-0.5, 0.5))), Brightness(At(vec2(0.5, 0.5))));
    vec2 along = vec2(dot(corners, vec4(1.0, 1.0, -1.0, -1.0)), dot(corners, vec4(-1.0, 1.0, -1.0, 1.0)));
    float contrast = max(abs(along.x), abs(along.y));
    float strength = clamp((contrast - 0.035) * 25.0, 0.0, 1.0);
    along *= strength / (contrast + 1e-4);
    float flatness = min(abs(along.x), abs(along.y));
    vec2 far = along * min(0.6 / (flatness + 0.01), 2.5);

    vec3 nearBlur = 0.5 * (At(along * 0.45) + At(along * -0.45));
    vec3 farBlur = 0.5 * nearBlur + 0.25 * (At(far) + At(-far));
    vec2 low = min(corners.xy, corners.zw), high = max(corners.xy, corners.zw);
    float seen = Brightness(farBlur);
    bool strays = seen < min(low.x, low.y) || seen > max(high.x, high.y);
    oColor = vec4(strays ? nearBlur : farBlur, 1.0);
}
)";

Vector2 PixelSize(const RenderTarget& target) {
    return 1.0f / Vector2(target.width(), target.height());
}

}  // namespace

EffectPainter::EffectPainter()
    : _reduce(COVERING_VERTEX_SHADER, REDUCE),
      _blur(COVERING_VERTEX_SHADER, BLUR),
      _copy(COVERING_VERTEX_SHADER, COPY),
      _smoothEdges(COVERING_VERTEX_SHADER, SMOOTH_EDGES) {}

void EffectPainter::Apply(const ViewPlan& view, const RenderTarget& source, const Canvas& target,
                          const PixelRect& pictureSize, bool filterEdges) {
    const int width = pictureSize.width / REDUCTION;
    const int height = pictureSize.height / REDUCTION;
    glDisable(GL_DEPTH_TEST);

    if (view.bloom) Reduce(source, _glow.Resize(width, height), view.bloom->threshold);
    if (view.blur > 0) {
        Reduce(source, _blurred.Resize(width, height), 0);
        // The glow is still sharp here; the blur that follows softens it together with the
        // picture.
        if (view.bloom) AddGlow(_blurred.canvas(), view.bloom->intensity);
        BlurInPlace(_blurred, view.blur);
        return Copy(_blurred, target);
    }
    filterEdges ? CopySmoothingEdges(source, target) : Copy(source, target);
    if (view.bloom) {
        BlurInPlace(_glow, BLOOM_RADIUS);
        AddGlow(target, view.bloom->intensity);
    }
}

void EffectPainter::Copy(const RenderTarget& source, const Canvas& target) {
    const bool sameSize = source.width() == target.area.width && source.height() == target.area.height;
    // OpenGL ES has no blit into a multisampled framebuffer, so such a target is drawn with the
    // copy shader, as is one of another size.
    if (sameSize && !target.multisampled) return source.canvas().CopyTo(target);
    Stretch(source, target, Vector4(1));
}

void EffectPainter::CopySmoothingEdges(const RenderTarget& source, const Canvas& target) {
    target.Bind();
    source.BindTexture(0);
    _smoothEdges.Use();
    // The shader's offsets count source pixels, so its taps at 0.5 fall on a pixel's corners.
    // Where the contrast between them is 0.035 or less, the blur's direction shrinks to zero, the
    // later taps all land on the pixel itself and its colour passes unchanged. From 0.075 on,
    // smoothing works at full strength.
    _smoothEdges.Set("uPixel", PixelSize(source));
    DrawCoveringTriangle();
}

void EffectPainter::AddGlow(const Canvas& target, float intensity) {
    // The glow fills the room that is left below white, so bright things keep their shape.
    glEnable(GL_BLEND);
    // Gives glow + picture * (1 - glow): a glow of 0.5 over 0.8 makes 0.9, where plain adding
    // would overflow to 1.3. The zero alpha in the scale below leaves the target's own alpha as it
    // was.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_COLOR);
    Stretch(_glow, target, {intensity, intensity, intensity, 0});
    glDisable(GL_BLEND);
}

void EffectPainter::Stretch(const RenderTarget& source, const Canvas& target, const Vector4& scale) {
    target.Bind();
    source.BindTexture(0);
    _copy.Use();
    _copy.Set("uScale", scale);
    DrawCoveringTriangle();
}

void EffectPainter::Reduce(const RenderTarget& source, const RenderTarget& reduced, float threshold) {
    reduced.canvas().Bind();
    source.BindTexture(0);
    _reduce.Use();
    // A quarter of a reduced pixel is one pixel of a source four times as wide. The taps then fall
    // where four source pixels meet, and linear filtering makes them cover all sixteen. From a
    // source only twice as wide, they hit the centres of its four pixels.
    _reduce.Set("uStep", PixelSize(reduced) * 0.25f);
    _reduce.Set("uThreshold", threshold);
    DrawCoveringTriangle();
}

void EffectPainter::BlurInPlace(const RenderTarget& reduced, float radius) {
    // The squares of the passes' radii add up.
    const float spread = radius * static_cast<float>(reduced.height()) / BLUR_PASS_RADIUS;
    // Splitting a blur over n passes divides its step by the root of n, which is how the step gets
    // under the widest allowed. For bloom on a reduced height of 270, the spread is 0.012 * 270 /
    // 1.7 = 1.91 and 1.91² / 1.4² = 1.85, so two passes run with steps of 1.35 pixels.
    const float passesNeeded = std::ceil(spread * spread / (WIDEST_BLUR_STEP * WIDEST_BLUR_STEP));
    // At least one pass runs even for a radius of zero. Once six are not enough, the steps grow
    // past the widest instead, which bounds the cost of a large blur.
    const int passes = std::clamp(static_cast<int>(passesNeeded), 1, MOST_BLUR_PASSES);
    const Vector2 step = PixelSize(reduced) * spread / std::sqrt(static_cast<float>(passes));

    _scratch.Resize(reduced.width(), reduced.height());
    _blur.Use();
    for (int pass = 0; pass < passes; ++pass) {
        // A texture cannot be read while it is drawn on, so each round blurs sideways into the
        // scratch target and upright back again. The result therefore ends in `reduced` after any
        // number of rounds.
        BlurPass(reduced, _scratch, {step.x, 0});
        BlurPass(_scratch, reduced, {0, step.y});
    }
}

void EffectPainter::BlurPass(const RenderTarget& source, const RenderTarget& target, const Vector2& step) {
    target.canvas().Bind();
    source.BindTexture(0);
    _blur.Set("uStep", step);
    DrawCoveringTriangle();
}

}  // namespace vantrel
