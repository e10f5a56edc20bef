#pragma once

#include <string>

#include "engine/assets/Fields.h"

namespace vantrel {

/// The base of the data assets: a T with `Describe`, read once from the YAML file at its resource path.
template <class T>
class EasyScriptableObject {
public:
    /// Null when there is no such file. The asset lives for the rest of the run.
    static T* LoadAsset(const std::string& path) { return Resources::Load<T>(path).get(); }

protected:
    /// The body of a derived class's `instance()`: the asset at `T::ASSET_PATH`, which the game cannot do without.
    static T& CachedInstance() {
        if (!_instance) _instance = LoadAsset(T::ASSET_PATH);
        if (!_instance) throw AssetError(std::string(T::ASSET_PATH) + ".yaml: the file is missing");
        return *_instance;
    }

    /// The instance if it has been asked for; loads nothing.
    static T* ExistingInstance() { return _instance; }

private:
    static inline T* _instance = nullptr;
};

}  // namespace vantrel
