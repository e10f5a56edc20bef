/*
 * Builds a template in two passes. The first walks the file with its embedded templates and
 * children, creates the objects and components, and notes each component together with the node
 * that holds its fields. The second reads those fields in the order noted, so an outer file's
 * values are read after those of the templates that it embeds. An AssetError in either pass
 * destroys the whole tree.
 */
#include "engine/assets/TemplateLoader.h"

#include <cctype>

#include "engine/assets/Registry.h"
#include "engine/scene/World.h"

namespace vantrel {

namespace {

// A capital first letter is enough, so a misspelt class is reported as an unknown component and
// not as an unknown field. The cast is needed because isupper is undefined for negative
// characters.
bool NamesComponent(const Node& entry) {
    return Registry::instance().FindComponent(entry.key()) || std::isupper(static_cast<unsigned char>(entry.key()[0]));
}

/// The component that a key such as "Door" or "Door#2" names, added when the object lacks it.
Component& ComponentFor(GameObject& object, const Node& entry) {
    const std::size_t mark = entry.key().find('#');
    const ComponentType* type = Registry::instance().FindComponent(std::string_view(entry.key()).substr(0, mark));
    if (!type) entry.Fail("unknown component");

    // Counts down over the components of this type. On an object with one Door, "Door#2" ends the
    // loop with 1 left and adds the second, while "Door#3" ends with 2 left and fails. "Door" and
    // "Door#1" mean the same.
    int left = mark == std::string::npos ? 1 : std::atoi(entry.key().c_str() + mark + 1);
    for (Component* component : object.components()) {
        if (&component->type() == type && --left == 0) return *component;
    }
    if (left != 1) entry.Fail("components of one type are numbered from 2 without a gap");
    return object.AddComponent(*type);
}

Vector3 ReadScale(const Node& node) {
    // A single number scales all three axes; two numbers leave z at 1.
    if (node.isScalar()) return Vector3(ReadAs<float>(node));
    return node.items().size() == 2 ? Vector3(ReadAs<Vector2>(node), 1) : ReadAs<Vector3>(node);
}

/// Moves the object, and with it those below that only inherited its layer.
void ChangeLayer(GameObject& object, int layer) {
    for (const Transform* child : object.transform().children()) {
        if (child->gameObject().layer() == object.layer()) ChangeLayer(child->gameObject(), layer);
    }
    // This comes last because the loop compares the children with the object's old layer. Where a
    // parent and child on layer 0 have a grandchild on 3, a move to 5 gives 5, 5 and 3.
    object.setLayer(layer);
}

void ApplyProperty(GameObject& object, const Node& entry) {
    const std::string& key = entry.key();
    if (key == "position") {
        object.transform().setLocalPosition(ReadAs<Vector3>(entry));
    } else if (key == "rotation") {
        object.transform().setLocalRotation(ReadAs<Quaternion>(entry));
    } else if (key == "scale") {
        object.transform().setLocalScale(ReadScale(entry));
    } else if (key == "layer") {
        ChangeLayer(object, detail::ReadLayer(entry));
    } else if (key == "active") {
        object.SetActive(ReadAs<bool>(entry));
    } else if (key == "name") {
        object.name = entry.text();
    } else if (key != "template" && key != "build" && key != "children" && key != "partial") {
        // The keys template, build and children pass through without effect, since Apply looks
        // them up itself.
        entry.Fail("unknown field");
    }
}

void RunBuilders(GameObject& object, const Node& builders) {
    for (const Node& parameters : builders.entries()) {
        const Registry::Builder* builder = Registry::instance().FindBuilder(parameters.key());
        if (!builder) parameters.Fail("unknown builder");
        (*builder)(object, parameters);
    }
}

}  // namespace

GameObject& TemplateLoader::Build(const std::string& name, const Node& file) {
    GameObject& root = World::NewOutsideScene(name);
    try {
        TemplateLoader loader;
        // The file counts as embedded in itself, so a template further down that names it is
        // caught.
        loader._embedding.push_back(&file);
        loader.Apply(root, file, root);
        loader.ReadFields();
    } catch (const AssetError&) {
        DestroyImmediate(&root);
        throw;
    }
    return root;
}

// The order matters. Embedded templates come first so that this node can change what they made.
// Components follow the builders, so a key finds a component that a builder added instead of
// adding another. Children come last, when their paths can reach objects from both.
void TemplateLoader::Apply(GameObject& object, const Node& node, GameObject& scope) {
    if (const Node* embedded = node.Find("template")) {
        // A single path is treated as a list of one.
        for (const Node& path : embedded->isList() ? embedded->items() : std::span(embedded, 1)) Embed(object, path);
    }
    for (const Node& entry : node.entries()) {
        if (!NamesComponent(entry)) ApplyProperty(object, entry);
    }
    if (const Node* builders = node.Find("build")) RunBuilders(object, *builders);
    for (const Node& entry : node.entries()) {
        if (NamesComponent(entry)) _unread.push_back({&ComponentFor(object, entry), &entry, &scope});
    }
    if (const Node* children = node.Find("children")) ApplyChildren(object, *children, scope);
}

void TemplateLoader::Embed(GameObject& object, const Node& path) {
    const Node* file = Resources::FindNode(path.text());
    if (!file) path.Fail("there is no template '" + path.text() + "'");
    // Comparing addresses is enough, since Resources keeps one node for each path.
    if (std::ranges::count(_embedding, file) > 0) path.Fail("'" + path.text() + "' embeds itself");

    _embedding.push_back(file);
    // The object becomes the scope for the fields of the embedded file, whereas children keep the
    // scope of the file they are written in.
    Apply(object, *file, object);
    // Once removed, the same template may be embedded again beside this one; only nesting within
    // itself is refused.
    _embedding.pop_back();
}

void TemplateLoader::ApplyChildren(GameObject& object, const Node& children, GameObject& scope) {
    for (const Node& entry : children.entries()) {
        const std::string& path = entry.key();
        // A child that a template or builder already made is changed, not made twice.
        Transform* child = object.transform().Find(path);
        if (!child) {
            const std::size_t slash = path.rfind('/');
            const bool isName = slash == std::string::npos;
            Transform* parent = isName ? &object.transform() : object.transform().Find(path.substr(0, slash));
            if (!parent) entry.Fail("there is no object '" + path.substr(0, slash) + "'");
            // For "arm/hand", "arm" must exist and "hand" is created in it. Only the last step of
            // a path is ever made. A key without a slash is the name of a direct child.
            child = &GameObject::Create(path.substr(slash + 1), parent).transform();
        }
        Apply(child->gameObject(), entry, scope);
    }
}

// A component that several files mention is noted once for each, and its fields are read each
// time.
void TemplateLoader::ReadFields() const {
    for (const auto& [component, node, scope] : _unread) {
        const Fields fields = Fields::Of(*component);
        for (const Node& entry : node->entries()) {
            if (entry.key() == "enabled") {
                component->setEnabled(ReadAs<bool>(entry));
            } else {
                fields.ReadEntry(entry, {&component->gameObject(), scope});
            }
        }
    }
    // The last mention of a component is the outermost file, where a missing reference belongs.
    for (auto unread = _unread.rbegin(); unread != _unread.rend(); ++unread) {
        // Apply notes embedded files before a node's own components, hence the reverse order. The
        // check waits until all fields are read because an outer file may fill a reference that
        // its template leaves open.
        Fields::Of(*unread->component).RequireReferences(*unread->node);
    }
}

}  // namespace vantrel
