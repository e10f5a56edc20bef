#pragma once

#include <string>
#include <vector>

#include "engine/assets/Fields.h"

namespace vantrel {

/// Turns an authored file into a tree of objects outside the scene. It makes all objects and components first and
/// reads their fields afterwards, so that a reference may point anywhere in the tree.
class TemplateLoader {
public:
    /// Throws `AssetError`, and then leaves nothing behind.
    static GameObject& Build(const std::string& name, const Node& file);

private:
    struct Unread {
        Component* component;
        const Node* node;
        GameObject* scope;
    };

    void Apply(GameObject& object, const Node& node, GameObject& scope);
    void Embed(GameObject& object, const Node& path);
    void ApplyChildren(GameObject& object, const Node& children, GameObject& scope);
    void ReadFields() const;

    std::vector<Unread> _unread;
    std::vector<const Node*> _embedding;  ///< the files being embedded, outermost first
};

}  // namespace vantrel
