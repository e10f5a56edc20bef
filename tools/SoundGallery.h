#pragma once

#include <filesystem>
#include <string>

namespace vantrel {

/// Writes every sound whose ID holds `only` as a WAV file.
void WriteSoundGallery(const std::filesystem::path& folder, const std::string& only);

}  // namespace vantrel
