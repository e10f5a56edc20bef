#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/TypeName.h"

namespace vantrel {

class GameObject;
class Node;

/// Authored files by resource path: a path below assets/, without ".yaml". Each is parsed once, on first use.
/// `Resources::Load<T>`, for data assets, materials and other shared assets, is in Fields.h.
namespace Resources {

/// The folder that resource paths start from. By default it is found from where the program lies.
const std::string& folder();
/// Where the build puts the pictures that it draws. It may be missing or empty.
std::string bakedFolder();
/// Searches `folder` before all others; for tests with files of their own.
void AddFolder(std::string folder);
/// Lets code supply the YAML text of the paths that begin with `prefix` and have no file.
void AddSource(std::string prefix, std::function<std::optional<std::string>(const std::string& path)> source);

/// The full name of a file, given with its extension, or nothing when it does not exist.
std::optional<std::string> FindFile(const std::string& pathWithExtension);
std::optional<std::string> ReadFile(const std::string& pathWithExtension);
/// The sorted resource paths of all files with that extension in or below a folder ("" for all).
std::vector<std::string> List(const std::string& folder, const std::string& extension = ".yaml");

bool Exists(const std::string& path);
/// The parsed file, or null when there is none.
const Node* FindNode(const std::string& path);
/// The parsed file; throws `AssetError` when there is none.
const Node& LoadNode(const std::string& path);

/// The root of the template, to be copied with `Instantiate`; null when there is no such file. It is named after
/// the path's last step.
GameObject* LoadTemplate(const std::string& path);

namespace detail {
using Maker = std::function<std::shared_ptr<void>(const std::string& path)>;
void Provide(std::string_view type, std::string prefix, Maker provider);
std::shared_ptr<void> Load(std::string_view type, const std::string& path, const Maker& fromFile);
}  // namespace detail

/// Lets code make the shared assets of type T whose path begins with `prefix`. Null means "none of that name".
template <class T>
void Provide(std::string prefix, std::function<std::shared_ptr<T>(const std::string& path)> provider) {
    detail::Provide(TypeName<T>(), std::move(prefix), std::move(provider));
}

}  // namespace Resources

/// A field that names a template by its resource path and loads it only when it is used.
class TemplatePath {
public:
    TemplatePath() = default;
    explicit TemplatePath(std::string path) : _path(std::move(path)) {}

    const std::string& path() const { return _path; }
    /// Null for an empty path.
    GameObject* Load() const { return _path.empty() ? nullptr : Resources::LoadTemplate(_path); }

    /// Fails when there is no such template.
    void Read(const Node& node);

private:
    std::string _path;
};

}  // namespace vantrel
