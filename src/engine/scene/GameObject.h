#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Transform.h"
#include "engine/scene/TypeName.h"

namespace vantrel {

class Component;

/// What the engine knows of a component class: enough to name it in a template and to copy it.
struct ComponentType {
    std::string_view name;
    Component* (*make)();
};

template <class T>
inline constexpr ComponentType COMPONENT_TYPE{TypeName<T>(), []() -> Component* { return new T(); }};

/// A named node of the scene's tree, with a transform, a layer, an active flag and components. The world owns it
/// until it is destroyed. A template is such a tree too, kept outside the scene, where no callback reaches it.
class GameObject final : public Object {
public:
    /// A new, active object at the origin of `parent` and on its layer, or at the top of the scene.
    static GameObject& Create(std::string name, Transform* parent = nullptr);

    /// The first active object of that name in the scene. A path such as "Root/Child" goes on from there, and a
    /// leading "/" starts at the top. Null when there is none.
    static GameObject* Find(std::string_view nameOrPath);

    ~GameObject() override;

    std::string name;

    Transform& transform() const { return _transform; }
    /// The names from the top of the tree down to this object, joined by "/".
    std::string path() const;

    int layer() const { return _layer; }
    void setLayer(int layer) { _layer = layer; }
    void SetLayerOfTree(int layer);

    bool activeSelf() const { return _activeSelf; }
    bool activeInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    /// On an active object, the component gets `Created` and `Enabled` before this returns.
    template <class T>
    T& AddComponent() {
        return static_cast<T&>(AddComponent(COMPONENT_TYPE<T>));
    }
    Component& AddComponent(const ComponentType& type);

    std::span<Component* const> components() const { return _components; }

    template <class T>
    T* GetComponent() const {
        for (Component* component : _components) {
            if (T* found = dynamic_cast<T*>(component)) return found;
        }
        return nullptr;
    }

    /// The nearest one on this object or above it.
    template <class T>
    T* GetComponentInParent() const {
        for (const Transform* at = &_transform; at; at = at->parent()) {
            if (T* found = at->gameObject().template GetComponent<T>()) return found;
        }
        return nullptr;
    }

    /// The first one on this object or below it, active or not.
    template <class T>
    T* GetComponentInChildren() const {
        if (T* found = GetComponent<T>()) return found;
        for (const Transform* child : _transform.children()) {
            if (T* found = child->gameObject().template GetComponentInChildren<T>()) return found;
        }
        return nullptr;
    }

    /// All on this object and below it, active or not, depth first.
    template <class T>
    std::vector<T*> GetComponentsInChildren() const {
        std::vector<T*> all;
        VisitTree([&](const GameObject& object) {
            for (Component* component : object._components) {
                if (T* found = dynamic_cast<T*>(component)) all.push_back(found);
            }
        });
        return all;
    }

    /// Calls `visit` with this object and all below it, depth first. The visitor must not change the tree.
    template <class Visitor>
    void VisitTree(Visitor&& visit) const {
        visit(_transform.gameObject());
        for (const Transform* child : _transform.children()) child->gameObject().VisitTree(visit);
    }

private:
    friend class Transform;
    friend class World;

    explicit GameObject(std::string name);

    mutable Transform _transform{*this};
    std::vector<Component*> _components;  ///< owned
    int _layer = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _isOutsideScene = false;  ///< of a root: a template, or a tree that is still being built
    bool _survivesLoads = false;
    bool _isDying = false;
};

/// Copies a template or a live object with its authored fields and its name. References into the copied tree point
/// into the copy. The copy has the source's local pose, under `parent` or at the top of the scene.
GameObject& Instantiate(const GameObject& source, Transform* parent = nullptr);

/// Destroys at the end of the frame. Null, and destroying twice, are harmless.
void Destroy(GameObject* object);
void Destroy(Component* component);
void DestroyImmediate(GameObject* object);

/// Keeps an object at the top of the scene, and all below it, across scene loads.
void DontDestroyOnLoad(GameObject& object);

}  // namespace vantrel
