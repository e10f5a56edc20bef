/*
 * Builds, finds, copies and destroys the nodes of the scene's tree, leaving ownership, linking and
 * activation to the world. New objects begin outside the scene and are linked and activated last.
 * A copy takes three stages: the structure, then the fields, then the link into the scene.
 */
#include "engine/scene/GameObject.h"

#include "engine/assets/Fields.h"
#include "engine/scene/World.h"

namespace vantrel {

namespace {

// Searches depth first and skips an inactive object with all below it. For "A/B" at any depth, B
// must be a direct child of A; an A without such a child does not end the search, which goes on
// below it and then beside it.
GameObject* FindActive(std::span<Transform* const> candidates, std::string_view path, bool atAnyDepth) {
    const std::size_t slash = path.find('/');
    for (const Transform* candidate : candidates) {
        if (!candidate->gameObject().activeInHierarchy()) continue;
        if (candidate->name() == path.substr(0, slash)) {
            if (slash == std::string_view::npos) return &candidate->gameObject();
            if (GameObject* found = FindActive(candidate->children(), path.substr(slash + 1), false)) return found;
        }
        if (!atAnyDepth) continue;
        if (GameObject* found = FindActive(candidate->children(), path, true)) return found;
    }
    return nullptr;
}

void CopyStructure(const GameObject& source, GameObject& copy, Remap& remap) {
    remap.Add(source, copy);
    remap.Add(source.transform(), copy.transform());
    // Replaces the layer that a child took from its parent in Create.
    copy.setLayer(source.layer());
    copy.SetActive(source.activeSelf());
    copy.transform().setLocalPosition(source.transform().localPosition());
    copy.transform().setLocalRotation(source.transform().localRotation());
    copy.transform().setLocalScale(source.transform().localScale());

    for (const Component* component : source.components()) {
        Component& twin = copy.AddComponent(component->type());
        // The copy is still outside the scene and its components are not created, so this only
        // stores the switch.
        twin.setEnabled(component->enabled());
        remap.Add(*component, twin);
    }
    for (const Transform* child : source.transform().children()) {
        CopyStructure(child->gameObject(), GameObject::Create(child->name(), &copy.transform()), remap);
    }
}

}  // namespace

GameObject::GameObject(std::string name) : name(std::move(name)) {}

GameObject::~GameObject() {
    for (const Component* component : _components) delete component;
}

GameObject& GameObject::Create(std::string name, Transform* parent) {
    GameObject& object = World::NewOutsideScene(std::move(name));
    if (parent) object._layer = parent->gameObject()._layer;
    World::Link(object.transform(), parent);
    World::RefreshActivation(object);
    return object;
}

GameObject* GameObject::Find(std::string_view nameOrPath) {
    // "/Root/Child" loses its slash and Root must then be a top object; without the slash, Root
    // may lie anywhere.
    const bool fromTop = nameOrPath.starts_with('/');
    return FindActive(World::roots(), nameOrPath.substr(fromTop ? 1 : 0), !fromTop);
}

std::string GameObject::path() const {
    return _transform.parent() ? _transform.parent()->gameObject().path() + "/" + name : name;
}

void GameObject::SetLayerOfTree(int layer) {
    VisitTree([layer](GameObject& object) { object._layer = layer; });
}

void GameObject::SetActive(bool active) {
    if (std::exchange(_activeSelf, active) != active) World::RefreshActivation(*this);
}

Component& GameObject::AddComponent(const ComponentType& type) {
    Component* component = type.make();
    // The back pointers and the list entry must be in place before the refresh, which may run
    // callbacks that use the object or look for this component.
    component->_gameObject = this;
    component->_type = &type;
    _components.push_back(component);
    World::RefreshActivation(*component);
    return *component;
}

GameObject& Instantiate(const GameObject& source, Transform* parent) {
    GameObject& copy = World::NewOutsideScene(source.name);
    Remap remap;
    CopyStructure(source, copy, remap);
    // Fields are copied in a second pass, once the remap knows the whole tree. A field of the root
    // may refer to a child deep below it, which must have its twin by then.
    source.VisitTree([&](const GameObject& object) {
        for (Component* component : object.components()) {
            Fields::Of(*remap(component)).CopyFrom(Fields::Of(*component), remap);
        }
    });
    // Linked only now, so that callbacks find all fields filled in.
    World::Link(copy.transform(), parent);
    World::RefreshActivation(copy);
    return copy;
}

void Destroy(GameObject* object) {
    if (object) World::DestroyLater(*object);
}

void Destroy(Component* component) {
    if (component) World::DestroyLater(*component);
}

void DestroyImmediate(GameObject* object) {
    const Ref<GameObject> doomed[] = {object};
    World::DestroyNow(doomed);
}

void DontDestroyOnLoad(GameObject& object) {
    World::MarkSurvivor(object);
}

}  // namespace vantrel
