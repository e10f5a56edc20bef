#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace vantrel {

/// Makes an empty folder among the temporary files, and returns its path. The caller removes it.
inline std::string MakeScratchFolder() {
    std::string path = std::filesystem::temp_directory_path() / "vantrel-XXXXXX";
    if (!mkdtemp(path.data())) throw std::runtime_error("Cannot make the folder " + path + ".");
    return path;
}

}  // namespace vantrel
