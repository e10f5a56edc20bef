/*
 * Finds authored files in a list of root folders, parses them on first use and keeps the results
 * for the run. YAML text comes from a file if there is one and otherwise from the registered
 * sources; templates are built from the parsed nodes, while typed assets come from a provider
 * before a file. All of this shares one library object. What was found once is answered from its
 * caches, so folders, sources and providers have to be added before the first use of the paths
 * that they affect.
 */
#include "engine/assets/Resources.h"

#include <fmt/format.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "engine/assets/TemplateLoader.h"

namespace vantrel {

namespace Resources {

namespace {

namespace fs = std::filesystem;

constexpr const char* YAML_EXTENSION = ".yaml";

struct Source {
    std::string prefix;
    std::function<std::optional<std::string>(const std::string&)> text;
};

// The type is only a view, here and in the keys of the asset cache, so the name's text must
// outlive the library's entries.
struct Provider {
    std::string_view type;
    std::string prefix;
    detail::Maker make;
};

// The caches are maps because pointers and iterators to their entries stay in use while others are
// added, as when one template loads another during its build.
struct Library {
    std::vector<std::string> folders{folder()};
    std::vector<Source> sources;
    std::vector<Provider> providers;
    std::map<std::string, Node> nodes;
    std::map<std::string, GameObject*> templates;  ///< null while it is being built
    std::map<std::pair<std::string_view, std::string>, std::shared_ptr<void>> assets;
};

/// Never destroyed: what it holds lives for the whole run, and may outlast the devices that it used.
Library& TheLibrary() {
    static auto* library = new Library();
    return *library;
}

/// Beside the program in a build folder, and under share/ when it is installed.
std::string FindAssetFolder() {
    std::error_code error;
    // If the link can't be read, the path is empty and both candidates become relative to the
    // working directory.
    const fs::path programs = fs::read_symlink("/proc/self/exe", error).parent_path();
    const fs::path installed = programs.parent_path() / "share/vantrel/assets";
    // A program in /opt/game/bin looks for /opt/game/bin/assets, then for
    // /opt/game/share/vantrel/assets. When neither exists the first is returned, so the result may
    // name a missing folder.
    return fs::exists(programs / "assets", error) || !fs::exists(installed, error) ? programs / "assets" : installed;
}

std::optional<std::string> ReadText(const std::string& path) {
    if (auto text = ReadFile(path + YAML_EXTENSION)) return text;
    for (const Source& source : TheLibrary().sources) {
        if (!path.starts_with(source.prefix)) continue;
        // A source that has nothing for this path leaves it to the next one, in the order they
        // were added.
        if (auto text = source.text(path)) return text;
    }
    return std::nullopt;
}

}  // namespace

const std::string& folder() {
    static const std::string found = FindAssetFolder();
    return found;
}

std::string bakedFolder() {
    return fs::path(folder()).parent_path() / "baked";
}

// The folder added last is searched first. Nodes that are already parsed stay as they are.
void AddFolder(std::string folder) {
    TheLibrary().folders.insert(TheLibrary().folders.begin(), std::move(folder));
}

void AddSource(std::string prefix, std::function<std::optional<std::string>(const std::string& path)> source) {
    TheLibrary().sources.push_back({std::move(prefix), std::move(source)});
}

std::optional<std::string> FindFile(const std::string& pathWithExtension) {
    for (const std::string& root : TheLibrary().folders) {
        std::error_code error;
        std::string file = fmt::format("{}/{}", root, pathWithExtension);
        // With the error code, a folder that can't be examined counts as one without the file, and
        // the search goes on.
        if (fs::is_regular_file(file, error)) return file;
    }
    return std::nullopt;
}

// An empty file gives an empty text, which differs from the nothing of a missing one.
std::optional<std::string> ReadFile(const std::string& pathWithExtension) {
    const std::optional<std::string> file = FindFile(pathWithExtension);
    if (!file) return std::nullopt;
    std::ostringstream content;
    content << std::ifstream(*file, std::ios::binary).rdbuf();
    return std::move(content).str();
}

std::vector<std::string> List(const std::string& folder, const std::string& extension) {
    // The set sorts the paths and merges a file that several folders hold. Paths that only a
    // source supplies are not listed.
    std::set<std::string> paths;
    for (const std::string& root : TheLibrary().folders) {
        std::error_code error;
        for (const auto& entry : fs::recursive_directory_iterator(fs::path(root) / folder, error)) {
            if (entry.path().extension() != extension) continue;
            // Below the root /game/assets, the file /game/assets/ui/menu.yaml becomes "ui/menu".
            paths.insert(entry.path().lexically_relative(root).replace_extension());
        }
    }
    return {paths.begin(), paths.end()};
}

bool Exists(const std::string& path) {
    // A file counts without being parsed, even a faulty one. Only a path without a file goes on to
    // the sources, whose text is parsed and kept.
    return FindFile(path + YAML_EXTENSION) || FindNode(path);
}

const Node* FindNode(const std::string& path) {
    auto& nodes = TheLibrary().nodes;
    if (const auto found = nodes.find(path); found != nodes.end()) return &found->second;
    const std::optional<std::string> text = ReadText(path);
    // A missing path is not remembered, and a faulty text throws before anything is stored, so
    // both are tried afresh at the next call.
    return text ? &nodes.emplace(path, Node::Parse(*text, path + YAML_EXTENSION)).first->second : nullptr;
}

const Node& LoadNode(const std::string& path) {
    const Node* node = FindNode(path);
    if (!node) throw AssetError(path + YAML_EXTENSION + ": the file is missing from " + folder());
    return *node;
}

GameObject* LoadTemplate(const std::string& path) {
    const Node* file = FindNode(path);
    if (!file) return nullptr;

    auto& templates = TheLibrary().templates;
    // The new entry holds null until the build is done. A call for the same path from within that
    // build finds the null and fails instead of recursing without end.
    const auto [entry, isNew] = templates.try_emplace(path);
    if (!isNew && !entry->second) file->Fail("the template refers to itself");
    if (isNew) {
        try {
            // "props/door" gives the name "door". Without a slash, npos + 1 wraps to 0 and the
            // whole path is the name.
            entry->second = &TemplateLoader::Build(path.substr(path.rfind('/') + 1), *file);
        } catch (const AssetError&) {
            // Left in place, the null would make the next call report a self-reference instead of
            // the real fault.
            templates.erase(entry);
            throw;
        }
    }
    return entry->second;
}

void detail::Provide(std::string_view type, std::string prefix, Maker provider) {
    TheLibrary().providers.push_back({type, std::move(prefix), std::move(provider)});
}

std::shared_ptr<void> detail::Load(std::string_view type, const std::string& path, const Maker& fromFile) {
    Library& library = TheLibrary();
    if (const auto found = library.assets.find({type, path}); found != library.assets.end()) return found->second;

    std::shared_ptr<void> asset;
    for (const Provider& provider : library.providers) {
        // The first provider that returns an asset wins; later ones are no longer asked.
        if (!asset && provider.type == type && path.starts_with(provider.prefix)) asset = provider.make(path);
    }
    if (!asset) asset = fromFile(path);
    // The type is part of the key, so one path can stand for assets of several types. A null is
    // not kept, and the next call asks again.
    if (asset) library.assets[{type, path}] = asset;
    return asset;
}

}  // namespace Resources

void TemplatePath::Read(const Node& node) {
    _path = node.text();
    // Nothing is built here, so a template may name itself, or one that names it back, in such a
    // field.
    if (!_path.empty() && !Resources::Exists(_path)) node.Fail("there is no template '" + _path + "'");
}

}  // namespace vantrel
