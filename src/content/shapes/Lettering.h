#pragma once

// Slanted block capitals and digits as flat outlines, for badges and race numbers on models.

#include <string>
#include <vector>

#include "engine/math/Math.h"

namespace vantrel::Lettering {

using Outline = std::vector<Vector2>;

/// The strokes of a line of text, 1 high and centred on the origin; each is a convex outline. Characters other than
/// A to Z and 0 to 9 leave a gap.
std::vector<Outline> Strokes(const std::string& text);

}  // namespace vantrel::Lettering
