#pragma once

// The pictures of the shop and the garage, drawn from the items' own models: by the build, or else when they are
// first shown. Their sprite names are "Motorbike/MODEL N", "Suit/N", "Helmet/N", "Tire/N" and "EngineOil/N".

#include <filesystem>
#include <optional>
#include <string>

#include "engine/widgets/SpriteAtlas.h"

namespace vantrel::ItemPictures {

/// Nothing for a name that is no item's.
std::optional<SpriteSource> Find(const std::string& name);

/// Draws the pictures of the whole catalogue into files, where `Find` looks first.
void Bake(const std::filesystem::path& folder);

}  // namespace vantrel::ItemPictures
