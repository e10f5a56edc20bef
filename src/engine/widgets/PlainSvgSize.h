// Reads an SVG document's size from its root element when the element states it plainly, which spares parsing the
// whole art.
#pragma once

#include <optional>
#include <string_view>

#include "engine/math/Math.h"

namespace vantrel {

/// The native size as the root element tells it plainly; nothing when that takes more, such as units, percentages or
/// a document that does not start in the usual way.
std::optional<Vector2> PlainSvgSize(std::string_view svg);

}  // namespace vantrel
