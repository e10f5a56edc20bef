/*
 * Paints the rider's suit into a single texture and gives it to a renderer as a glossy material.
 * Each patch names a limb, and its points, in degrees and rings, are mapped onto that limb's area
 * of the texture. Later patches cover earlier ones, so the order of the list matters and the
 * shared trim lies on top of the suit's own pattern.
 */
#include "content/rider/Suit.h"

#include <algorithm>

#include "content/rider/RiderBody.h"
#include "content/shapes/Coat.h"
#include "content/shapes/Curves.h"
#include "content/shapes/Painter.h"
#include "engine/assets/Fields.h"
#include "engine/graphics/MeshRenderer.h"

namespace vantrel {

namespace {

constexpr int TEXTURE_SIZE = 640;
constexpr float FULL_TURN = 360;

/// Its points are [degrees round the limb, ring]. On the trunk it is painted on both sides.
struct Patch {
    std::string on;
    Coat coat = Coat::Second;
    std::vector<Vector2> outline;
    bool round = false;
    /// In place of an outline: all round the limb between two rings.
    Vector2 band;
    /// Or a word centred on `at`, with a letter's height in degrees and in rings. "#" stands for the suit's number.
    std::string text;
    Vector2 at;
    Vector2 size;
    /// Copies, each `step` from the last.
    int count = 1;
    Vector2 step;

    void Describe(Fields& fields) {
        fields.Add("on", on);
        fields.Add("coat", coat);
        fields.Add("outline", outline);
        fields.Add("round", round);
        fields.Add("band", band);
        fields.Add("text", text);
        fields.Add("at", at);
        fields.Add("size", size);
        fields.Add("count", count);
        fields.Add("step", step);
    }
};

struct SuitDesign {
    ColorScheme colors;
    std::string number;
    std::vector<Patch> pattern;

    void Describe(Fields& fields) {
        fields.Add("colors", colors);
        fields.Add("number", number);
        fields.Add("pattern", pattern);
    }
};

// An outline wins over a band when both are given. A band runs from -360 to 360, twice round, so
// that a mirrored copy still covers the limb from 0 to 360.
std::vector<Vector2> OutlineOf(const Patch& patch) {
    constexpr int CURVE_STEPS = 6;
    if (!patch.outline.empty()) return Curves::Spline(patch.outline, patch.round ? CURVE_STEPS : 1, true);
    return {
        {-FULL_TURN, patch.band.x}, {FULL_TURN, patch.band.x}, {FULL_TURN, patch.band.y}, {-FULL_TURN, patch.band.y}};
}

void Paint(Painter& painter, const Patch& patch, const RiderBody::Limb& limb, const SuitDesign& suit) {
    const Color color = Coats::ColorOf(patch.coat, suit.colors);
    // Rings count from 0, so a limb with 5 of them spans 0 to 4.
    painter.MapOnto(limb.area, {0, 0, FULL_TURN, limb.rings.size() - 1.0f});
    const std::vector<Vector2> outline = OutlineOf(patch);
    // The limb's area is cut open at 0 degrees. A patch from 350 to 370 would lose its last 10
    // degrees there; its copy one turn back lies from -10 to 10 and fills them in.
    for (const float turn : {-FULL_TURN, 0.0f, FULL_TURN}) {
        const Vector2 wrap(turn, 0);
        // Text is written once for each turn: it takes no notice of count and step, and is not
        // mirrored on the trunk, where it would read backward.
        if (!patch.text.empty()) {
            // Seen from outside, the angles grow toward the left.
            painter.Write(patch.text == "#" ? suit.number : patch.text, patch.at + wrap, patch.size * Vector2(-1, 1),
                          color);
            continue;
        }
        // On a limb that is not paired, a second set of copies follows with its angles negated.
        // With a count of 3, copies 0 to 2 take 0 to 2 steps, and 3 to 5 take the same steps on
        // the other side.
        for (int copy = 0; copy < patch.count * (limb.paired() ? 1 : 2); ++copy) {
            const Vector2 side(copy < patch.count ? 1 : -1, 1);
            std::vector<Vector2> placed = outline;
            // The step is added before mirroring, so both sides' copies move apart evenly: a point
            // at 40 stepped by 10 lands at 50 and at -50.
            for (Vector2& point : placed) point = (point + patch.step * float(copy % patch.count)) * side + wrap;
            painter.Fill(placed, color);
        }
    }
}

// `source` is the node that the patches were read from, so that a wrong limb name is reported
// against the suit or the trim, whichever holds it.
void PaintAll(Painter& painter, const std::vector<Patch>& patches, const SuitDesign& suit, const Node& source) {
    const auto& limbs = RiderBody::instance().limbs;
    for (const Patch& patch : patches) {
        const auto limb = std::ranges::find(limbs, patch.on, &RiderBody::Limb::name);
        if (limb == limbs.end()) source.Fail("there is no limb named '" + patch.on + "'");
        Paint(painter, patch, *limb, suit);
    }
}

}  // namespace

void BuildSuit(GameObject& object, const Node& parameters) {
    const auto suit = ReadAs<SuitDesign>(parameters);
    const Node& trim = Resources::LoadNode("Models/Rider/Trim");
    Painter painter(TEXTURE_SIZE, TEXTURE_SIZE, suit.colors.main);
    PaintAll(painter, suit.pattern, suit, parameters);
    // The trim's patches name coats rather than colours, so the same trim takes on each suit's
    // colour scheme.
    PaintAll(painter, ReadAs<std::vector<Patch>>(trim), suit, trim);

    auto leather = std::make_shared<Material>();
    leather->shader = Shader::Glossy;
    leather->mainTexture = painter.ToTexture();
    leather->smoothness = 0.4f;
    leather->specular = 0.25f;
    leather->reflection = 0.015f;
    object.AddComponent<MeshRenderer>().setSharedMaterial(std::move(leather));
}

}  // namespace vantrel
