#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/assets/Fields.h"

namespace vantrel {

/// The classes and builders that authored files may name. The application fills it once, at its start.
class Registry {
public:
    /// Fills `object`, which is outside the scene and gets no callbacks yet, from the parameters that the file gives
    /// under `build: {NAME: PARAMETERS}`. It runs before the object's authored components and children are added.
    using Builder = std::function<void(GameObject& object, const Node& parameters)>;
    /// Loads the file at a resource path and throws `AssetError` when it is faulty.
    using Loader = std::function<void(const std::string& path)>;
    /// A piece of work that takes a few milliseconds at most.
    using Piece = std::function<void()>;
    /// Does the work of a later build of these parameters in pieces that can be done ahead, one a frame. The build
    /// then takes what they made.
    using Preparer = std::function<std::vector<Piece>(const Node& parameters)>;

    static Registry& instance();

    template <class... Components>
    void Add() {
        (_components.emplace(TypeName<Components>(), &COMPONENT_TYPE<Components>), ...);
    }

    void AddBuilder(std::string name, Builder builder, Preparer preparer = {}) {
        if (preparer) _preparers[name] = std::move(preparer);
        _builders[std::move(name)] = std::move(builder);
    }

    /// Says that the YAML files whose path begins with `prefix` hold a T and no template, for the asset check.
    template <class T>
    void AddAsset(std::string prefix) {
        AddAsset(std::move(prefix), [](const std::string& path) { Resources::Load<T>(path); });
    }
    void AddAsset(std::string prefix, Loader loader) { _assets[std::move(prefix)] = std::move(loader); }

    const ComponentType* FindComponent(std::string_view name) const;
    const Builder* FindBuilder(std::string_view name) const;
    /// The pieces that prepare the builds of a template's own objects, not those of the templates that it embeds.
    std::vector<Piece> PrepareBuilds(const Node& file) const;
    /// The loader with the longest prefix of the path; null for a template or a scene.
    const Loader* FindAssetLoader(std::string_view path) const;

    const auto& components() const { return _components; }

private:
    std::map<std::string_view, const ComponentType*> _components;
    std::map<std::string, Builder, std::less<>> _builders;
    std::map<std::string, Preparer, std::less<>> _preparers;
    std::map<std::string, Loader> _assets;
};

}  // namespace vantrel
