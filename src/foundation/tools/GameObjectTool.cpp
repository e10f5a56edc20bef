/*
 * Does the copying beneath the typed templates: a resource path is first resolved to its template,
 * then both routes share one Instantiate and so name copies alike.
 */
#include "foundation/tools/GameObjectTool.h"

#include "engine/assets/Resources.h"

namespace vantrel::GameObjectTool {

GameObject* Instantiate(const GameObject& gameObject, bool cloneNaming) {
    GameObject& copy = vantrel::Instantiate(gameObject);
    if (cloneNaming) copy.name += " (copy)";
    return &copy;
}

GameObject* InstantiateResources(const std::string& path, bool cloneNaming) {
    const GameObject* source = Resources::LoadTemplate(path);
    return source ? Instantiate(*source, cloneNaming) : nullptr;
}

}  // namespace vantrel::GameObjectTool
