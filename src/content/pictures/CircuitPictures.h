#pragma once

// The pictures of the circuits. The sprite "Mini Map - MAP" is drawn from the layout, to fit the race's mini map. The
// sprites "Race - Map Title Image - MAP" and, larger, "Loading - Map Image - MAP" are a view of the real scenery, which
// takes too long to make while the game runs: the build bakes them into a folder beside the assets. Where they are
// missing, the layout against the circuit's sky stands in.

#include <filesystem>
#include <optional>
#include <string>

#include "engine/widgets/SpriteAtlas.h"

namespace vantrel::CircuitPictures {

/// Nothing for a name that is no circuit's.
std::optional<SpriteSource> Find(const std::string& name);

/// Writes the title picture of every circuit into the folder of baked files. It needs a drawing device and an empty
/// scene, and throws when a file cannot be written.
void BakeTitles(const std::filesystem::path& folder);

}  // namespace vantrel::CircuitPictures
