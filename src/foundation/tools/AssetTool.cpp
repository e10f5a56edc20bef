/*
 * Builds paths of authored files from the resources folder, with `GetPath` joining the root, the
 * assets folder and a tidied subfolder.
 */
#include "foundation/tools/AssetTool.h"

#include <algorithm>

#include "engine/assets/Resources.h"

namespace vantrel::AssetTool {
namespace {

constexpr std::string_view ASSETS_FOLDER = "Assets";

}  // namespace

std::string assetsFullPath() {
    return Resources::folder();
}

std::string rootFullPath() {
    const std::string path = assetsFullPath();
    // Cuts six characters off the end, so "/game/Assets" gives "/game/". The `min` keeps a shorter
    // path from wrapping the count below zero.
    return path.substr(0, path.size() - std::min(path.size(), ASSETS_FOLDER.size()));
}

std::optional<std::string> CorrectPath(const std::string& path) {
    if (path.empty()) return std::nullopt;
    std::string corrected;
    for (char character : path + "/") {
        // "/a//b" becomes "a/b/", while "/" alone becomes an empty string, not nothing.
        const bool surplus = character == '/' && (corrected.empty() || corrected.back() == '/');
        if (!surplus) corrected += character;
    }
    return corrected;
}

std::string GetPath(const std::string& subPath, const std::string& filename, bool fullPath) {
    const std::string path = std::string(ASSETS_FOLDER) + "/" + CorrectPath(subPath).value_or("") + filename;
    return fullPath ? rootFullPath() + path : path;
}

}  // namespace vantrel::AssetTool
