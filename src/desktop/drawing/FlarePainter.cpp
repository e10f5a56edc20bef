/*
 * Draws each flare as a row of squares, in two steps that depend on their order.
 * `MarkVisibleParts` needs the depth of the finished view, and leaves its marks in the alpha of
 * that view's canvas. `Draw` then reads them from a texture of the same picture, which may not be
 * the one it draws on. Both place a flare with `Project`, so they skip the same flares and look
 * for a mark where it was made.
 */
#include "desktop/drawing/FlarePainter.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <optional>

#include "desktop/drawing/DriverWarmUp.h"

namespace vantrel {
namespace {

constexpr float PROBE_SIZE = 0.035f;  ///< Half its side, in halves of the viewport's height.
constexpr float EDGE_FADE = 0.15f;    ///< A flare fades over this much of the way to the viewport's edge.

struct Element {
    float along;  ///< 1 at the flare, 0 in the middle of the viewport.
    float size;   ///< Radius, in halves of the viewport's height.
    Vector3 tint;
    float ghost;  ///< 0 a glare with rays, 1 a flat disc.
};

// Negative places lie across the middle from the flare: with the flare at x = 0.5, the element at
// -0.42 is drawn at -0.21.
const Element ELEMENTS[] = {
    {1.0f, 0.62f, {0.85f, 0.8f, 0.7f}, 0},      {0.62f, 0.05f, {0.13f, 0.1f, 0.04f}, 1},
    {0.38f, 0.1f, {0.04f, 0.08f, 0.05f}, 1},    {-0.15f, 0.035f, {0.12f, 0.11f, 0.08f}, 1},
    {-0.42f, 0.15f, {0.03f, 0.05f, 0.09f}, 1},  {-0.7f, 0.07f, {0.11f, 0.06f, 0.05f}, 1},
    {-1.05f, 0.24f, {0.04f, 0.035f, 0.06f}, 1},
};

// Vertices 0 to 3 give (-1, -1), (1, -1), (-1, 1) and (1, 1), the order a triangle strip needs, so
// no vertex buffer is used.
constexpr const char* SQUARE = R"(
uniform vec3 uCentre;
uniform vec2 uSize;
vec2 Corner(int vertex) { return vec2(vertex & 1, vertex >> 1) * 2.0 - 1.0; }
)";

constexpr const char* PROBE_VERTEX = R"(
void main() { gl_Position = vec4(uCentre.xy + Corner(gl_VertexID) * uSize, uCentre.z, 1.0); }
)";

constexpr const char* PROBE_FRAGMENT = R"(
out vec4 oColor;
void main() { oColor = vec4(0.0); }
)";

// Averages the alpha of 5 by 5 taps around the flare. If 10 of the 25 still hold 1, the flare
// shows at 1 - 10 / 25 = 0.6 of its brightness. When it is wholly hidden, the square shrinks to a
// point and no pixel is shaded.
constexpr const char* GLARE_VERTEX = R"(
uniform sampler2D uMarked;
uniform vec4 uProbe;  // centre and tap spacing, in texture coordinates
uniform vec3 uColor;
out vec2 vCorner;
out vec3 vColor;
void main() {
    float hidden = 0.0;
    for (int y = -2; y <= 2; ++y) {
        for (int x = -2; x <= 2; ++x) hidden += textureLod(uMarked, uProbe.xy + vec2(x, y) * uProbe.zw, 0.0).a;
    }
    float shown = 1.0 - hidden / 25.0;
    vCorner = Corner(gl_VertexID);
    vColor = uColor * shown;
    gl_Position = vec4(uCentre.xy + vCorner * (shown > 0.0 ? uSize : vec2(0.0)), 0.0, 1.0);
}
)";

constexpr const char* GLARE_FRAGMENT = R"(
uniform float uGhost;
in vec2 vCorner;
in vec3 vColor;
out vec4 oColor;
void main() {
    float radius = length(vCorner);
    float fade = max(1.0 - radius, 0.0);
    vec3 across = abs(vec3(vCorner.y, dot(vCorner, vec2(0.866, 0.5)), dot(vCorner, vec2(-0.866, 0.5))));
    float rays = 0.012 / (min(across.x * 0.5, min(across.y, across.z)) + 0.025);
    float glare = fade * fade * (fade * fade + rays * 0.7);
    float hexagon = max(across.x, max(across.y, across.z));
    float ghost = (1.0 - smoothstep(0.74, 0.86, hexagon)) * (0.65 + 0.5 * radius);
    oColor = vec4(vColor * mix(glare, ghost, uGhost), 0.0);
}
)";

/// In normalised device coordinates; nothing when it is out of view.
std::optional<Vector3> Project(const FlareItem& flare, const ViewPlan& view) {
    const Vector4 clip = view.projection * view.worldToView * flare.position;
    // A point behind the camera has no positive w, and is dropped before the division could mirror
    // it into view.
    if (clip.w <= 0 || std::max(std::abs(clip.x), std::abs(clip.y)) >= clip.w) return std::nullopt;
    // A position with w = 0 is a direction, such as the sun's, and goes to the far plane. The
    // device's depth test accepts equal depths, so its probe shows wherever the depth is still as
    // cleared.
    return Vector3(clip.x / clip.w, clip.y / clip.w, flare.position.w == 0 ? 1 : std::min(clip.z / clip.w, 1.0f));
}

/// Makes a size in halves of the viewport's height as wide as it is high.
Vector2 SquareSize(float size, const ViewPlan& view) {
    // In a viewport of 16 by 9 the ratio is 0.5625, so a size of 0.62 becomes 0.35 wide.
    return {size * view.projection[0][0] / view.projection[1][1], size};
}

void DrawSquare(ShaderProgram& program, const Vector3& centre, const Vector2& size) {
    program.Set("uCentre", centre);
    program.Set("uSize", size);
    glBindVertexArray(0);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    DriverWarmUp::AfterDraw(GL_TRIANGLE_STRIP);
}

}  // namespace

FlarePainter::FlarePainter()
    : _probe(PROBE_VERTEX, PROBE_FRAGMENT, SQUARE), _glare(GLARE_VERTEX, GLARE_FRAGMENT, SQUARE) {}

void FlarePainter::MarkVisibleParts(const ViewPlan& view) {
    _probe.Use();
    glEnable(GL_DEPTH_TEST);
    // Probes are tested against the scene's depth but leave it alone, so one flare's probe cannot
    // hide another's.
    glDepthMask(GL_FALSE);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_TRUE);
    for (const FlareItem& flare : view.flares) {
        if (const auto centre = Project(flare, view)) DrawSquare(_probe, *centre, SquareSize(PROBE_SIZE, view));
    }
    // Clearing obeys the colour mask, so the next view's background would lose its colour without
    // this. Depth writes stay off until the device's next `Clear` turns them on.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

void FlarePainter::Draw(const ViewPlan& view, const RenderTarget& marked) {
    const Vector2 origin(view.viewport.x, view.viewport.y);
    const Vector2 halfViewport = Vector2(view.viewport.width, view.viewport.height) * 0.5f;
    // Two taps of 0.4 to each side reach 0.8 of the probe's half side, so all the taps stay within
    // the marked square.
    const Vector2 tapSpacing = SquareSize(PROBE_SIZE, view) * halfViewport * 0.4f;

    _glare.Use();
    marked.BindTexture(0);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_COLOR);
    for (const FlareItem& flare : view.flares) {
        const auto centre = Project(flare, view);
        if (!centre) continue;
        // Full up to 0.85 of the way out, then falling: at 0.94 it is 0.06 / 0.15 = 0.4. It
        // reaches zero where `Project` starts to refuse the flare, so the flare does not vanish
        // abruptly.
        const float edge = std::min((1 - std::max(std::abs(centre->x), std::abs(centre->y))) / EDGE_FADE, 1.0f);
        // Near the middle the ghosts would pile up on the road ahead.
        const float spread = glm::smoothstep(0.2f, 0.9f, glm::length(Vector2(*centre)));
        _glare.Set("uProbe", Vector4(origin + (Vector2(*centre) + 1.0f) * halfViewport, tapSpacing));
        for (const Element& element : ELEMENTS) {
            _glare.Set("uColor", flare.color * element.tint * edge * glm::mix(1.0f, spread, element.ghost));
            _glare.Set("uGhost", element.ghost);
            // The centre's depth is scaled along with it, to no effect: the glare's vertex shader
            // ignores it.
            DrawSquare(_glare, *centre * element.along, SquareSize(element.size, view));
        }
    }
    glDisable(GL_BLEND);
}

}  // namespace vantrel
