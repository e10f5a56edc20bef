#pragma once

// One patch of a livery as a model's file describes it: a stripe, a lamp, a vent, a word. It is stencilled onto the
// model's pieces, the same on both sides, and a later marking covers an earlier one. Lengths are centimetres.

#include <optional>
#include <string>
#include <vector>

#include "content/shapes/Piece.h"
#include "content/shapes/Stencil.h"

namespace vantrel {

struct Marking {
    Coat coat = Coat::Second;
    /// The names of the pieces that it lies on.
    std::vector<std::string> on;
    /// Its points are [forward, up] from the side, [forward, out] from the top, and [out, up] from the front or back.
    Stencil::View view = Stencil::View::Side;
    /// The coarsest detail level that cuts it. By default, 1 for an outline and 0 for a text. Beyond level 1 an outline
    /// is painted into the livery map instead, where there is one.
    std::optional<int> upTo;

    std::vector<Vector2> outline;
    /// Draws a curve through the outline's points.
    bool round = false;

    /// In place of an outline: capitals and digits centred on `at`, `height` high, rising forward by `angle` degrees.
    std::string text;
    Vector2 at{0};
    float height = 4;
    float angle = 0;

    void Describe(Fields& fields);

    /// Whether it is painted on the piece at a detail level.
    bool Covers(const Piece& piece, Detail detail) const;
    /// Of a marking with an outline.
    Stencil ToStencil(Detail detail) const;
    /// Of a marking with a text: its letters on both sides, given the right half of the surface.
    Shape LettersOn(const Shape& rightHalf) const;

private:
    Shape CutText(const Shape& surface, float direction) const;
};

}  // namespace vantrel
