/*
 * Paints half a turn of a tire as a flat texture and puts it on a sample wheel. The parameters are
 * read into a design, whose grooves, name and colour band are painted over the rubber and tread,
 * once for each side. The tire's mesh runs its u twice round, so this one picture covers the full
 * turn.
 */
#include "content/motorbike/Tire.h"

#include "content/motorbike/WheelShapes.h"
#include "content/shapes/Painter.h"
#include "content/shapes/ShapeMesh.h"
#include "engine/assets/Fields.h"
#include "engine/graphics/MeshRenderer.h"

namespace vantrel {

namespace {

const Color RUBBER(0.105f, 0.105f, 0.115f, 1);
const Color TREAD(0.145f, 0.145f, 0.152f, 1);
const Color GROOVE(0.025f, 0.025f, 0.03f, 1);

/// Half a turn of the tire, unrolled, in about centimetres: x along it, y from the crown to either bead.
const Rect UNROLLED{0, -10, 80, 20};
// Half the tread's width. Unrolled, y = 6 lies at (6 + 10) / 20 = 0.8 of the height, which is the
// v that WheelShapes::Tire gives to the shoulder.
constexpr float SHOULDER = 6;

struct TireDesign {
    std::string name;
    Color color{1};
    /// Outlines in the unrolled tread's right half; the left half has them half a repeat later.
    std::vector<std::vector<Vector2>> grooves;
    int count = 8;

    void Describe(Fields& fields) {
        fields.Add("name", name);
        fields.Add("color", color);
        fields.Add("grooves", grooves);
        fields.Add("count", count);
    }
};

std::vector<Vector2> Strip(float fromX, float toX, float fromY, float toY) {
    return {{fromX, fromY}, {toX, fromY}, {toX, toY}, {fromX, toY}};
}

void PaintSide(Painter& painter, const TireDesign& tire, float side) {
    constexpr float LETTERS_AT = 8, LETTER_HEIGHT = 1.9f;
    const float repeat = UNROLLED.width / tire.count;
    // Starting two repeats early and ending one late fills both ends of the picture with grooves
    // that reach past their own repeat, so the pattern goes on across the seam.
    for (int i = -2; i <= tire.count; ++i) {
        for (std::vector<Vector2> groove : tire.grooves) {
            // With 8 repeats of 10 units, the sides are shifted by +2.5 and -2.5, which sets them
            // half a repeat apart. The outline is a copy, since it is changed in place.
            for (Vector2& point : groove) point = {point.x + repeat * (i + side / 4), point.y * side};
            painter.Fill(groove, GROOVE);
        }
    }
    // Both components of the size change sign with the side, which turns the name by half a turn
    // instead of mirroring it.
    painter.Write(tire.name, {UNROLLED.width / 4, LETTERS_AT * side}, Vector2(-1.3f, -1) * LETTER_HEIGHT * side,
                  tire.color);
    painter.Fill(
        Strip(UNROLLED.width * 0.5f, UNROLLED.width * 0.95f, (LETTERS_AT - 0.3f) * side, (LETTERS_AT + 0.3f) * side),
        tire.color);
}

std::shared_ptr<Material> MaterialOf(const TireDesign& tire) {
    Painter painter(512, 128, RUBBER);
    // 512 by 128 pixels over 80 by 20 units gives 6.4 pixels to a unit both ways, so nothing is
    // stretched.
    painter.MapOnto({0, 0, 1, 1}, UNROLLED);
    painter.Fill(Strip(0, UNROLLED.width, -SHOULDER, SHOULDER), TREAD);
    PaintSide(painter, tire, -1);
    PaintSide(painter, tire, 1);

    auto rubber = std::make_shared<Material>();
    rubber->shader = Shader::Glossy;
    rubber->mainTexture = painter.ToTexture();
    rubber->smoothness = 0.25f;
    rubber->specular = 0.14f;
    rubber->reflection = 0;
    return rubber;
}

}  // namespace

void BuildTire(GameObject& object, const Node& parameters) {
    const auto design = ReadAs<TireDesign>(parameters);
    const WheelDesign wheel{.radius = 32, .width = 19, .rimRadius = 21.5f, .split = 20, .discRadius = 11, .discs = 1};
    auto& tire = object.AddComponent<MeshRenderer>();
    // The tire is on the object itself and the rim on a child, so that looking up the object's own
    // renderer yields the tire's material.
    tire.mesh = ToMesh(WheelShapes::Tire(wheel, {}));
    tire.setSharedMaterial(MaterialOf(design));

    ColorScheme colors;
    colors.accent = design.color;
    colors.rim = Coats::ColorOf(Coat::Alloy, colors);
    auto& rim = GameObject::Create("Rim", &object.transform()).AddComponent<MeshRenderer>();
    rim.mesh = Coats::MeshOf(WheelShapes::Wheel(wheel, {}), colors);
    rim.setSharedMaterial(Coats::MaterialOf(Finish::Paint));
}

}  // namespace vantrel
