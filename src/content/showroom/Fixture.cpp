/*
 * Turns a described fixture into geometry, lamps and floor shadows in the room's space. AddTo
 * builds the form once, then for each copy works out a matrix and a colour, paints and places the
 * form, and hands both on to the kit and the parts, which do the same within it. The results pile
 * up in one Furnishing, where a vertex's tag tells only whether it is lit or glowing.
 */
#include "content/showroom/Fixture.h"

#include "content/motorbike/MotorbikeBuilder.h"
#include "content/motorbike/MotorbikeShapes.h"
#include "content/shapes/Lettering.h"
#include "content/shapes/Shapes.h"
#include "engine/assets/Fields.h"

namespace vantrel {

namespace {

constexpr Vector3 UP{0, 1, 0};
constexpr Vector3 BEHIND{0, 0, 1};
constexpr Detail PARKED_DETAIL{1};

// The corners may run either way round, as the sheet is flipped if it would face +z.
Shape Sheet(const std::vector<Vector2>& outline) {
    std::vector<Vector3> corners;
    corners.reserve(outline.size());
    for (const Vector2& point : outline) corners.emplace_back(point, 0);
    Shape sheet;
    return sheet.AddFace(corners).FaceAwayFrom(BEHIND);
}

Shape Letters(const std::string& text) {
    Shape letters;
    for (const Lettering::Outline& stroke : Lettering::Strokes(text)) letters.Add(Sheet(stroke));
    return letters;
}

Shape ParkedMotorbike(const std::string& model, int scheme) {
    const auto design = ReadAs<MotorbikeDesign>(Resources::LoadNode(MotorbikeBuilder::DESIGNS + model));
    MotorbikeShapes shapes(design, PARKED_DETAIL);
    Shape whole = shapes.body;
    whole.Add(shapes.fork).Add(shapes.handle).Add(shapes.swingArm).Add(shapes.muffler);
    // The tyre is tagged before it joins the wheel, so that the wheel's other coats survive, and
    // both then move to the axle together.
    whole.Add(shapes.frontWheel.Add(shapes.frontTire.Tag(Coat::Rubber)).Move(design.frontAxle()));
    whole.Add(shapes.rearWheel.Add(shapes.rearTire.Tag(Coat::Rubber)).Move(design.rearAxle()));
    for (Shape::Vertex& vertex : whole.vertices) {
        // The coats must become colours here, because Painted later replaces the tags. Schemes
        // count from 1, so scheme 1 reads entry 0.
        vertex.color *= Coats::ColorOf(static_cast<Coat>(vertex.tag), design.colors.at(scheme - 1));
    }
    // The move puts the middle between z = 0 and the front axle on the origin. It has to come
    // before the turn, which lays the z axis along x.
    return whole.Move({0, 0, -design.frontAxle().z / 2}).Turn(90, UP);
}

}  // namespace

void Fixture::Describe(Fields& fields) {
    fields.Add("box", box);
    fields.Add("bevel", bevel);
    fields.Add("panel", panel);
    fields.Add("lathe", lathe);
    fields.Add("tube", tube);
    fields.Add("radius", radius);
    fields.Add("sides", sides);
    fields.Add("text", text);
    fields.Add("motorbike", motorbike);
    fields.Add("scheme", scheme);
    fields.Add("lamp", lamp);
    fields.Add("shadow", shadow);
    fields.Add("kit", kit);
    fields.Add("parts", parts);
    fields.Add("color", color);
    fields.Add("colors", colors);
    fields.Add("topColor", topColor);
    fields.Add("glow", glow);
    fields.Add("at", at);
    fields.Add("turn", turn);
    fields.Add("scale", scale);
    fields.Add("bearing", bearing);
    fields.Add("count", count);
    fields.Add("step", step);
    fields.Add("around", around);
}

void Fixture::AddTo(Furnishing& furnishing, const Matrix4& parent, const Color& parentColor) const {
    const Shape form = BuildForm();
    for (int copy = 0; copy < count; ++copy) {
        const auto steps = static_cast<float>(copy);
        const Matrix4 swing = Compose(Vector3(0), AngleAxis(bearing + around * steps, UP));
        // Read from the right: a copy is scaled and turned, moved to its place, swung about the
        // parent's origin, and then placed with the parent. With `around` at 120, three copies
        // stand at 0, 120 and 240 degrees from `bearing`.
        const Matrix4 place = parent * swing * Compose(at + step * steps, Euler(turn), scale);
        // `colors` wins over `color`, and starts again when it runs out: with two colours, the
        // third copy takes the first.
        const Color ownColor = colors.empty() ? color.value_or(parentColor) : colors[copy % colors.size()];

        // Painting comes before placing, so that the fade follows the form's own height even when
        // the fixture is tilted.
        furnishing.shape.Add(Painted(form, ownColor).Apply(place));
        AddLampAndShadow(furnishing, place);
        if (kit) kit->AddTo(furnishing, place, ownColor);
        for (const Fixture& part : parts) part.AddTo(furnishing, place, ownColor);
    }
}

// The first form that is set wins, in the order of these tests. A box is centred on the origin, so
// it is raised by half its height to stand on it.
Shape Fixture::BuildForm() const {
    if (box != Vector3(0))
        return (bevel > 0 ? Shapes::RoundedBox(box, bevel) : Shapes::Box(box)).Move(UP * box.y / 2.f);
    if (panel != Vector2(0)) {
        const float half = panel.x / 2;
        return Sheet({{-half, 0}, {-half, panel.y}, {half, panel.y}, {half, 0}});
    }
    if (!lathe.empty()) return Shapes::Lathe(lathe, sides);
    if (!tube.empty()) return Shapes::Tube(tube, {radius}, sides);
    if (!motorbike.empty()) return ParkedMotorbike(motorbike, scheme);
    return Letters(text);
}

Shape Fixture::Painted(Shape form, const Color& footColor) const {
    const Bounds bounds = form.bounds();
    for (Shape::Vertex& vertex : form.vertices) {
        const float rise = (vertex.position.y - bounds.min.y) / bounds.size().y;
        // The height is tested before `rise` is used, since a flat form divides by 0 above.
        // Multiplying keeps colours that the form already has, such as a motorbike's coats.
        vertex.color *= topColor && bounds.size().y > 0 ? glm::mix(footColor, *topColor, rise) : footColor;
    }
    return form.Tag(glow ? Furnishing::Surface::Glowing : Furnishing::Surface::Lit);
}

void Fixture::AddLampAndShadow(Furnishing& furnishing, const Matrix4& place) const {
    const Vector3 origin(place[3]);
    if (lamp) {
        Lamp& placed = furnishing.lamps.emplace_back(*lamp);
        placed.position = origin;
        placed.toward = MultiplyVector(place, lamp->toward);
    }
    if (shadow != Vector2(0)) {
        // The fixture's x axis as it lies on the floor gives the shadow its direction, and its
        // length scales both sides: at a scale of 2, a shadow of 1 by 0.5 gets half sizes of 1 and
        // 0.5.
        const Vector2 across(place[0].x, place[0].z);
        furnishing.shadows.push_back({{origin.x, origin.z}, Normalized(across), shadow * glm::length(across) / 2.f});
    }
}

}  // namespace vantrel
