#pragma once

#include <filesystem>
#include <string>

namespace vantrel {

/// Writes pictures of every circuit whose name contains `filter`, from a real race: the grid with the map's name,
/// places on the lap from the player's three views in turn, and the whole from above. "Circuits" chooses all. It needs
/// a drawing device.
void WriteCircuitGallery(const std::filesystem::path& folder, const std::string& filter);

}  // namespace vantrel
