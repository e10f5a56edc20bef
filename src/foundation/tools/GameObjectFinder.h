// Finds objects by their whole path, inactive ones too, in a list taken at one moment.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"

namespace vantrel {

class GameObjectFinder {
public:
    struct Info {
        Ref<GameObject> gameObject;
        std::string path;
    };

    static std::string GetPath(const GameObject& gameObject) { return gameObject.path(); }
    static std::string GetPath(const Transform& transform) { return GetPath(transform.gameObject()); }

    /// The first T of every object below an active root.
    template <class T>
    static std::vector<T*> FindAll() {
        GameObjectFinder finder;
        std::vector<T*> all;
        for (const Info& info : finder.Update()._infors) {
            if (T* component = info.gameObject->GetComponent<T>()) all.push_back(component);
        }
        return all;
    }

    /// Lists the active roots of the scene and everything below them.
    GameObjectFinder& Update();

    /// Null when none is listed, or it has been destroyed since.
    GameObject* Find(std::string_view path) const;
    template <class T>
    T* Find(std::string_view path) const {
        const GameObject* found = Find(path);
        return found ? found->GetComponent<T>() : nullptr;
    }

    void Remove(std::string_view path);

private:
    std::vector<Info> _infors;
};

}  // namespace vantrel
