/*
 * Turns the coat tags on a shape's vertices into colours, meshes and materials. One table, indexed
 * by a coat's number, gives its finish and colour, and both the colouring and the choice of
 * triangles by finish read it. `MeshOf` picks the triangles, then writes the scheme's colours,
 * darkened by the shade, into its own copy of their vertices. `MaterialOf` gives the material that
 * belongs to the same finish, so a caller pairs the two by passing both the same value.
 */
#include "content/shapes/Coat.h"

#include <array>

#include "content/shapes/ShapeMesh.h"
#include "engine/assets/Fields.h"
#include "engine/graphics/Material.h"

namespace vantrel {

namespace {

// With `chosen` set, `color` is a factor on the scheme's colour; without it, `color` is the colour
// itself. A factor of white with a lower alpha keeps the scheme's hue and dulls only the shine.
struct Swatch {
    Finish finish;
    Color color;
    Color ColorScheme::*chosen = nullptr;
};

/// In the order of `Coat`.
const std::array<Swatch, static_cast<int>(Coat::Livery) + 1> SWATCHES{{
    {Finish::Paint, Color(1), &ColorScheme::main},           // Main
    {Finish::Paint, Color(1), &ColorScheme::second},         // Second
    {Finish::Paint, Color(1), &ColorScheme::accent},         // Accent
    {Finish::Paint, {1, 1, 1, 0.7f}, &ColorScheme::rim},     // Rim
    {Finish::Paint, {1, 1, 1, 0.55f}, &ColorScheme::frame},  // Frame
    {Finish::Paint, {1, 1, 1, 0.12f}, &ColorScheme::seat},   // Seat
    {Finish::Metal, Color(1), &ColorScheme::visor},          // Visor
    {Finish::Paint, {0.94f, 0.94f, 0.95f, 1}},               // White
    {Finish::Paint, {0.035f, 0.035f, 0.04f, 0.9f}},          // Black
    {Finish::Paint, {0.13f, 0.135f, 0.15f, 0.7f}},           // Carbon
    {Finish::Paint, {0.115f, 0.118f, 0.128f, 0.22f}},        // Plastic
    {Finish::Paint, {0.045f, 0.045f, 0.05f, 0.03f}},         // Rubber
    {Finish::Paint, {0.22f, 0.225f, 0.24f, 0.45f}},          // Engine
    {Finish::Paint, {0.62f, 0.64f, 0.67f, 0.6f}},            // Alloy
    {Finish::Metal, {0.58f, 0.58f, 0.61f, 1}},               // Steel
    {Finish::Metal, {0.95f, 0.96f, 1, 1}},                   // Chrome
    {Finish::Metal, {1, 0.74f, 0.24f, 1}},                   // Gold
    {Finish::Metal, {0.68f, 0.52f, 0.36f, 1}},               // Bronze
    {Finish::Metal, {0.55f, 0.68f, 0.85f, 1}},               // Mirror
    {Finish::Paint, {0.8f, 0.07f, 0.06f, 0.8f}},             // Red
    {Finish::Paint, {1, 0.52f, 0.06f, 1}},                   // Amber
    {Finish::Glow, {0.93f, 0.97f, 1, 1}},                    // Lamp
    {Finish::Glow, {0.2f, 0.6f, 0.8f, 1}},                   // Dial
    {Finish::TailLamp, {1, 0.1f, 0.07f, 1}},                 // TailLamp
    {Finish::Glass, {0.06f, 0.09f, 0.13f, 0.62f}},           // Glass
    {Finish::Paint, {1, 1, 1, 0.8f}},                        // Livery
}};

// Takes the shade from the vertex's red channel, which `MeshOf` then overwrites with the result.
// So it may run only once on a vertex: a second run would read a colour as shade.
Color Painted(const Shape::Vertex& vertex, const ColorScheme& scheme) {
    const Color color = Coats::ColorOf(static_cast<Coat>(vertex.tag), scheme);
    const Finish finish = SWATCHES[vertex.tag].finish;
    // Lights do not darken in shade, and the alpha of glass is its opacity, which the squared
    // shade below would thin out.
    if (finish != Finish::Paint && finish != Finish::Metal) return color;
    // What lies in shade sees little of the sky, so it shines less too.
    float shade = vertex.color.r;
    // Metal mirrors the dark ground below its horizon, wherever it stands.
    if (finish == Finish::Metal) shade *= glm::mix(0.5f, 1.0f, glm::smoothstep(-0.35f, 0.35f, vertex.normal.y));
    // The alpha is the shine, and falls with the square of the shade. Metal in full light that
    // faces straight down gets a shade of 0.5: half its colour, but a quarter of its shine.
    return color * Color(shade, shade, shade, shade * shade);
}

// Sets only what a finish needs beyond a new `Material`. The hue of paint and metal is left out,
// since it comes with the vertices.
std::shared_ptr<Material> MakeMaterial(Finish finish) {
    auto material = std::make_shared<Material>();
    material->shader = Shader::Glossy;
    switch (finish) {
        case Finish::Paint:
            material->smoothness = 0.85f;
            material->specular = 0.75f;
            material->reflection = 0.1f;
            break;
        case Finish::Metal:
            material->smoothness = 0.8f;
            material->specular = 0.9f;
            material->reflection = 0.6f;
            material->metallic = 0.75f;
            break;
        case Finish::Glow: material->shader = Shader::Unlit; break;
        case Finish::TailLamp:
            material->color = {0.45f, 0.3f, 0.4f, 1};
            material->emission = {0.3f, 0.01f, 0.01f, 1};
            break;
        case Finish::Glass:
            material->blend = Blend::Alpha;
            // A glass piece is built without a lining, so its one surface has to show from behind
            // too.
            material->doubleSided = true;
            material->smoothness = 0.95f;
            material->reflection = 0.2f;
            break;
    }
    return material;
}

}  // namespace

void ColorScheme::Describe(Fields& fields) {
    fields.Add("name", name);
    fields.Add("main", main);
    fields.Add("second", second);
    fields.Add("accent", accent);
    fields.Add("rim", rim);
    fields.Add("frame", frame);
    fields.Add("seat", seat);
    fields.Add("visor", visor);
}

// The factor works on the alpha as well: a rim of {0.1, 0.1, 0.11, 1} times {1, 1, 1, 0.7} gives
// {0.1, 0.1, 0.11, 0.7}.
Color Coats::ColorOf(Coat coat, const ColorScheme& scheme) {
    const Swatch& swatch = SWATCHES[static_cast<int>(coat)];
    return swatch.chosen ? swatch.color * (scheme.*swatch.chosen) : swatch.color;
}

std::shared_ptr<Mesh> Coats::MeshOf(const Shape& shape, const ColorScheme& scheme, std::optional<Finish> finish) {
    // `chosen` is a shape of its own, so `shape` keeps its tags and shades and can be coloured
    // again for another scheme.
    Shape chosen =
        shape.Where([&](const Shape::Vertex& vertex) { return !finish || SWATCHES[vertex.tag].finish == finish; });
    if (chosen.empty()) return nullptr;
    for (Shape::Vertex& vertex : chosen.vertices) vertex.color = Painted(vertex, scheme);
    return ToMesh(chosen);
}

// The materials are made at the first call and shared from then on, so a change to one would show
// on everything of that finish. They must stand in the order of `Finish`, whose number is the
// index.
const std::shared_ptr<Material>& Coats::MaterialOf(Finish finish) {
    static const std::array materials{MakeMaterial(Finish::Paint), MakeMaterial(Finish::Metal),
                                      MakeMaterial(Finish::Glow), MakeMaterial(Finish::TailLamp),
                                      MakeMaterial(Finish::Glass)};
    return materials[static_cast<int>(finish)];
}

}  // namespace vantrel
