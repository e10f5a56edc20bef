/*
 * Decides whether a marking lies on a piece and gives it a form that can be cut. An outline
 * becomes one stencil in metres; a text is cut here, stroke by stroke, out of the surface it is
 * given. Both are scaled from centimetres only as their points are laid out, so the fields stay as
 * the model's file gives them.
 */
#include "content/shapes/Marking.h"

#include <algorithm>
#include <cmath>
#include <glm/trigonometric.hpp>
#include <stdexcept>

#include "content/shapes/Curves.h"
#include "content/shapes/Lettering.h"
#include "engine/assets/Fields.h"

namespace vantrel {

void Marking::Describe(Fields& fields) {
    fields.Add("coat", coat);
    fields.Add("on", on);
    fields.Add("view", view);
    fields.Add("upTo", upTo);
    fields.Add("outline", outline);
    fields.Add("round", round);
    fields.Add("text", text);
    fields.Add("at", at);
    fields.Add("height", height);
    fields.Add("angle", angle);
}

bool Marking::Covers(const Piece& piece, Detail detail) const {
    return detail.level <= upTo.value_or(text.empty() ? 1 : 0) && std::ranges::find(on, piece.name) != on.end();
}

Stencil Marking::ToStencil(Detail detail) const {
    if (outline.size() < 3) throw std::runtime_error("a marking needs a text or three points");
    std::vector<Vector2> points = Curves::Spline(outline, round ? detail.pick(3, 1, 1) : 1, true);
    for (Vector2& point : points) point *= CENTIMETRE;
    return {view, points};
}

Shape Marking::LettersOn(const Shape& rightHalf) const {
    // The left side is a reflection of the right, so its words are cut backward.
    if (view == Stencil::View::Side) return CutText(rightHalf, 1).Add(CutText(rightHalf, -1).Scale({-1, 1, 1}));
    // Seen from the top, front or back, a word may cross the centre line, so the mirrored whole is
    // cut at once.
    return CutText(Shape(rightHalf).Mirror(), view == Stencil::View::Back ? 1 : -1);
}

Shape Marking::CutText(const Shape& surface, float direction) const {
    const Vector2 along(std::cos(glm::radians(angle)), std::sin(glm::radians(angle)));
    const Vector2 up(-along.y, along.x);
    Shape letters;
    for (Lettering::Outline& stroke : Lettering::Strokes(text)) {
        // With `at` (10, 20), height 4 and angle 0, the point (0.5, 0.5) lands at (12, 22)
        // centimetres; direction -1 puts it at (8, 22).
        for (Vector2& point : stroke) point = (at + (along * point.x * direction + up * point.y) * height) * CENTIMETRE;
        letters.Add(Stencil(view, stroke).CutFrom(surface));
    }
    return letters;
}

}  // namespace vantrel
