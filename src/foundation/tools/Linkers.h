#pragma once

// Components that hold an ordered list filled in a template, so that code reaches the parts of a widget by index.

#include <vector>

#include "engine/scene/Component.h"

namespace vantrel {

class GameObjectLinker final : public Component {
public:
    std::vector<Ref<GameObject>> gameObjects;

    void Describe(Fields& fields) override;
};

class MonoBehaviourLinker final : public Component {
public:
    /// Each is authored as a reference to an object, and is that object's first component.
    std::vector<Ref<Component>> monoBehaviours;

    void Describe(Fields& fields) override;

    /// The T on the object of that entry, or null.
    template <class T>
    T* Get(int index) const {
        return monoBehaviours.at(index)->template GetComponent<T>();
    }
};

}  // namespace vantrel
