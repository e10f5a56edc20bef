/*
 * Keeps the list of enabled renderers, which they join and leave through Enabled and Disabled, and
 * manages their materials. A derived class that overrides these two must call them, or it will not
 * be listed.
 */
#include "engine/graphics/Renderer.h"

#include "engine/assets/Fields.h"
#include "engine/scene/EnabledList.h"

namespace vantrel {
namespace {

// Parents come before their children. An inactive child hides its whole branch, but the root's own
// active state is not checked.
void CollectShown(const GameObject& object, std::vector<Renderer*>& shown) {
    for (Component* component : object.components()) {
        auto* renderer = dynamic_cast<Renderer*>(component);
        if (renderer && renderer->enabled()) shown.push_back(renderer);
    }
    for (const Transform* child : object.transform().children()) {
        if (child->gameObject().activeSelf()) CollectShown(child->gameObject(), shown);
    }
}

}  // namespace

const std::vector<Renderer*>& Renderer::all() {
    return EnabledList<Renderer>();
}

std::vector<Renderer*> Renderer::ShownBelow(const GameObject& root) {
    std::vector<Renderer*> shown;
    CollectShown(root, shown);
    return shown;
}

void Renderer::Describe(Fields& fields) {
    fields.Add("material", _material);
    fields.Add("sortingOrder", sortingOrder);
    fields.Add("drawDistance", drawDistance);
    fields.Add("backdrop", backdrop);
}

void Renderer::Enabled() {
    EnabledList<Renderer>().push_back(this);
}

void Renderer::Disabled() {
    std::erase(EnabledList<Renderer>(), this);
}

void Renderer::setSharedMaterial(std::shared_ptr<Material> material) {
    _material = std::move(material);
    // Makes a later `material()` copy this one instead of editing what others share.
    _ownsMaterial = false;
}

Material& Renderer::material() {
    // The first call makes a private copy; later calls return the same one, so edits add up.
    if (!_ownsMaterial) {
        _material = _material ? std::make_shared<Material>(*_material) : std::make_shared<Material>();
        _ownsMaterial = true;
    }
    return *_material;
}

DrawItem Renderer::ItemOf(const Mesh& mesh, const Matrix4& localToWorld) const {
    static const Material plain;
    // The item borrows the mesh and material without owning them.
    return {.mesh = &mesh,
            .material = _material ? _material.get() : &plain,
            .localToWorld = localToWorld,
            .sortingOrder = sortingOrder};
}

}  // namespace vantrel
