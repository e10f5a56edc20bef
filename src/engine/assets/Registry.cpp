/*
 * Answers lookups by name or path from tables that are filled beforehand, and gathers the work
 * that a template's builds can do ahead. A lookup that finds nothing gives null, which lets the
 * caller raise an error that points at the authored node.
 */
#include "engine/assets/Registry.h"

#include <algorithm>
#include <iterator>

namespace vantrel {

Registry& Registry::instance() {
    static Registry registry;
    return registry;
}

const ComponentType* Registry::FindComponent(std::string_view name) const {
    const auto found = _components.find(name);
    return found == _components.end() ? nullptr : found->second;
}

const Registry::Builder* Registry::FindBuilder(std::string_view name) const {
    const auto found = _builders.find(name);
    return found == _builders.end() ? nullptr : &found->second;
}

// Gives an object's own pieces before those of its children, in file order. A name without a
// preparer is skipped, even when no builder has it either; that error is left to the build itself.
std::vector<Registry::Piece> Registry::PrepareBuilds(const Node& file) const {
    std::vector<Piece> pieces;
    if (!file.isMap()) return pieces;
    if (const Node* builds = file.Find("build")) {
        for (const Node& parameters : builds->entries()) {
            const auto preparer = _preparers.find(parameters.key());
            if (preparer == _preparers.end()) continue;
            std::ranges::move(preparer->second(parameters), std::back_inserter(pieces));
        }
    }
    if (const Node* children = file.Find("children")) {
        for (const Node& child : children->entries())
            std::ranges::move(PrepareBuilds(child), std::back_inserter(pieces));
    }
    return pieces;
}

const Registry::Loader* Registry::FindAssetLoader(std::string_view path) const {
    // The prefixes of one path sort by their length, so the last match is the longest.
    const Loader* longest = nullptr;
    // With the prefixes "ui/" and "ui/icons/", the path "ui/icons/key" matches both, and the
    // second replaces the first.
    for (const auto& [prefix, loader] : _assets) {
        if (path.starts_with(prefix)) longest = &loader;
    }
    return longest;
}

}  // namespace vantrel
