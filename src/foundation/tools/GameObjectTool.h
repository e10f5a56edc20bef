#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace vantrel {

/// Copying, destroying and finding objects. A copy keeps its source's name unless `cloneNaming` is set.
namespace GameObjectTool {

GameObject* Instantiate(const GameObject& gameObject, bool cloneNaming);
/// Null when there is no template at that path.
GameObject* InstantiateResources(const std::string& path, bool cloneNaming);

template <class T>
T* ComponentOf(const GameObject* gameObject) {
    return gameObject ? gameObject->GetComponent<T>() : nullptr;
}

template <class T>
T* Instantiate(const GameObject& gameObject, bool cloneNaming) {
    return ComponentOf<T>(Instantiate(gameObject, cloneNaming));
}

template <class T>
T* InstantiateResources(const std::string& path, bool cloneNaming) {
    return ComponentOf<T>(InstantiateResources(path, cloneNaming));
}

using vantrel::Destroy;
using vantrel::DestroyImmediate;
using vantrel::DontDestroyOnLoad;

inline void AutoDestroy(GameObject* gameObject) {
    Destroy(gameObject);
}

inline GameObject* Find(std::string_view name) {
    return GameObject::Find(name);
}

template <class T>
T* Find(std::string_view name) {
    return ComponentOf<T>(Find(name));
}

}  // namespace GameObjectTool

namespace ComponentTool {

template <class T>
T& AddComponent(const Component& component) {
    return component.gameObject().AddComponent<T>();
}

}  // namespace ComponentTool

}  // namespace vantrel
