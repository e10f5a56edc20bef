/*
 * Builds the circuit's name and a bar beneath it as one mesh. Each stroke of a letter goes through
 * Solid, which makes a dark block from two grown Rings and lays a coloured face of the stroke's
 * true size before it. The bar is made the same way, after the letters, because its length comes
 * from their bounds.
 */
#include "content/scenery/MapName.h"

#include <cctype>

#include "content/circuit/CircuitLayout.h"
#include "content/shapes/Curves.h"
#include "content/shapes/Lettering.h"
#include "content/shapes/ShapeMesh.h"
#include "engine/graphics/MeshRenderer.h"

namespace vantrel {
namespace {

constexpr float DEPTH = 0.2f;
constexpr float RIM = 0.05f;  // Metres of dark edge, which sets the letters off against any sky.
constexpr Color WHITE{1}, ORANGE{1, 0.48f, 0.08f, 1}, DARK{0.05f, 0.06f, 0.1f, 1};

/// The outline at a depth, grown by a margin, clockwise as seen from the front.
std::vector<Vector3> Ring(Lettering::Outline outline, float margin, float z) {
    // Strokes may run either way round; the faces and the growing below need one fixed direction.
    if (Curves::SignedArea(outline) > 0) std::ranges::reverse(outline);
    std::vector<Vector3> ring;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vector2 arriving = glm::normalize(outline[i] - outline[(i + outline.size() - 1) % outline.size()]);
        const Vector2 leaving = glm::normalize(outline[(i + 1) % outline.size()] - outline[i]);
        // Dividing by the sine of the turn moves both edges out by the full margin: a square
        // corner with margin 0.05 shifts by 0.05 along each axis. This holds for convex outlines,
        // without repeated points or points along a straight edge, where the sine would be 0.
        const float sine = std::abs(arriving.x * leaving.y - arriving.y * leaving.x);
        ring.emplace_back(outline[i] + (arriving - leaving) * (margin / sine), z);
    }
    return ring;
}

Shape Solid(const Lettering::Outline& outline, const Color& color) {
    const std::vector<Vector3> front = Ring(outline, RIM, 0), back = Ring(outline, RIM, DEPTH);
    Shape solid;
    // The back is reversed so that it faces away from the front.
    solid.AddFace(front).AddFace({back.rbegin(), back.rend()});
    for (std::size_t i = 0; i < front.size(); ++i) {
        const std::size_t next = (i + 1) % front.size();
        solid.AddFace({front[i], back[i], back[next], front[next]});
    }
    // The coloured face lies 0.0125 metres before the dark one, so the two do not fight for the
    // same depth.
    return solid.Tint(DARK).Add(Shape().AddFace(Ring(outline, 0, -RIM / 4)).Tint(color));
}

}  // namespace

void BuildMapName(GameObject& object, const Node& circuitPath) {
    std::string name = CircuitLayout::NamedBy(circuitPath).plan().name;
    // toupper is undefined for negative values, which a plain char may hold, hence the cast.
    for (char& letter : name) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));

    Shape title;
    for (const Lettering::Outline& stroke : Lettering::Strokes(name)) title.Add(Solid(stroke, WHITE));
    const Bounds text = title.bounds();
    constexpr float BAR_TOP = -0.68f, BAR_BOTTOM = -0.82f, SLANT = 0.03f;
    // Both ends lean alike: for text from -2 to 2 the bar runs from -2 to 1.76 at the top, and
    // from -2.03 to 1.73 at the bottom.
    title.Add(Solid({{text.min.x - SLANT, BAR_BOTTOM},
                     {text.min.x, BAR_TOP},
                     {text.max.x - 8 * SLANT, BAR_TOP},
                     {text.max.x - 9 * SLANT, BAR_BOTTOM}},
                    ORANGE));

    auto& renderer = object.AddComponent<MeshRenderer>();
    renderer.mesh = ToMesh(title);
    renderer.setSharedMaterial(std::make_shared<Material>(Material{.shader = Shader::Unlit, .fog = 0}));
}

}  // namespace vantrel
