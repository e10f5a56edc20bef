#pragma once

// The pictures of the shop and the garage, drawn from the items' own models when they are first shown. Their sprite
// names are "Motorbike/MODEL N", "Suit/N", "Helmet/N", "Tire/N" and "EngineOil/N".

#include <optional>
#include <string>

#include "engine/widgets/SpriteAtlas.h"

namespace vantrel::ItemPictures {

/// Nothing for a name that is no item's.
std::optional<SpriteSource> Find(const std::string& name);

}  // namespace vantrel::ItemPictures
