#include "engine/assets/Registry.h"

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

const Registry::Loader* Registry::FindAssetLoader(std::string_view path) const {
    // The prefixes of one path sort by their length, so the last match is the longest.
    const Loader* longest = nullptr;
    for (const auto& [prefix, loader] : _assets) {
        if (path.starts_with(prefix)) longest = &loader;
    }
    return longest;
}

}  // namespace vantrel
