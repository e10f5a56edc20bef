// Paths of authored files. Loading and saving by such a path is an editor's work: in the game those operations give
// nothing and write nothing.
#pragma once

#include <memory>
#include <optional>
#include <string>

namespace vantrel {

class GameObject;
class Texture;

namespace AssetTool {

std::string assetsFullPath();
/// The folder that holds the assets folder, ending in "/".
std::string rootFullPath();

/// The path with "/" at its end, none at its start, and no "//". Nothing for an empty path.
std::optional<std::string> CorrectPath(const std::string& path);
/// "Assets/", the corrected `subPath` and the name; with `fullPath`, after the root.
std::string GetPath(const std::string& subPath, const std::string& filename, bool fullPath);

template <class T = void>
std::shared_ptr<T> Load(const std::string& /*path*/) {
    return nullptr;
}
inline GameObject* Instantiate(const std::string& /*path*/) {
    return nullptr;
}
template <class T>
void Save(const T& /*asset*/, const std::string& /*path*/) {}
inline void SavePNGImage(const Texture& /*texture*/, const std::string& /*path*/) {}
inline void SaveJPEGImage(const Texture& /*texture*/, const std::string& /*path*/, int /*quality*/) {}

}  // namespace AssetTool

}  // namespace vantrel
