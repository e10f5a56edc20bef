/*
 * Resolves authored references to objects, and runs the read, check and copy functions that a
 * field list holds. Resolve handles templates itself and leaves paths within the tree to
 * FindReferenced, which searches outwards from the owner.
 */
#include "engine/assets/Fields.h"

namespace vantrel {

namespace {

constexpr std::string_view RESOURCE_PREFIX = "res:";

/// What `path` names when it starts at one of the children of `origin`, or else anywhere below it.
Transform* FindBelow(const Transform& origin, std::string_view path, const Node& reference) {
    // A direct match wins without a check for others deeper down. Only the wider search below
    // fails on a second match.
    if (Transform* child = origin.Find(path)) return child;

    Transform* found = nullptr;
    origin.gameObject().VisitTree([&](const GameObject& object) {
        Transform* match = object.transform().Find(path);
        if (match && found) {
            reference.Fail("'" + reference.text() + "' could be " + found->gameObject().path() + " or " +
                           match->gameObject().path());
        }
        if (match) found = match;
    });
    return found;
}

Transform* FindReferenced(const ReadContext& context, const Node& reference) {
    std::string_view path = reference.text();
    Transform* origin = &context.owner->transform();
    if (path == ".") return origin;
    if (path == "/") return &context.scope->transform();
    if (path.starts_with('/')) return context.scope->transform().Find(path.substr(1));
    if (path.starts_with("..")) {
        // Each round strips one step and climbs one parent: "../../Door" becomes "../Door", then
        // "Door", looked up from the grandparent. A bare ".." leaves an empty path and names the
        // parent itself. Climbing past the root gives null.
        for (; origin && path.starts_with(".."); origin = origin->parent()) {
            path.remove_prefix(path.starts_with("../") ? 3 : 2);
        }
        return origin && !path.empty() ? origin->Find(path) : origin;
    }

    // A plain name is sought below the owner, then below each ancestor in turn, so the nearest
    // enclosing tree that has it decides.
    for (; origin; origin = origin->parent()) {
        if (Transform* found = FindBelow(*origin, path, reference)) return found;
        // The search ends at the scope. Its own name is compared here because FindBelow looks only
        // beneath it.
        if (origin == &context.scope->transform()) return origin->name() == path ? origin : nullptr;
    }
    return nullptr;
}

}  // namespace

GameObject& ReadContext::Resolve(const Node& reference) const {
    const std::string& text = reference.text();
    if (text.starts_with(RESOURCE_PREFIX)) {
        GameObject* root = Resources::LoadTemplate(text.substr(RESOURCE_PREFIX.size()));
        if (!root) reference.Fail("there is no template '" + text + "'");
        return *root;
    }

    // Without an owner, as in a data asset, only template references can be resolved.
    const Transform* found = owner ? FindReferenced(*this, reference) : nullptr;
    if (!found) reference.Fail("there is no object '" + text + "'");
    return found->gameObject();
}

void Fields::ReadEntry(const Node& entry, const ReadContext& context) const {
    const auto field = std::ranges::find(_fields, entry.key(), &Field::name);
    if (field == _fields.end()) entry.Fail("unknown field");
    field->read(field->value, entry, context);
}

void Fields::RequireReferences(const Node& node) const {
    for (const Field& field : _fields) {
        // Looks at the present value and not at the file, so a reference left out and one given as
        // null fail alike.
        if (field.isMissing && field.isMissing(field.value)) {
            node.Fail("the reference '" + std::string(field.name) + "' is missing");
        }
    }
}

void Fields::CopyFrom(const Fields& source, const Remap& remap) const {
    // Fields are paired by index, so Describe must add the same fields in the same order for both
    // objects.
    for (std::size_t i = 0; i < _fields.size(); ++i) _fields[i].copy(_fields[i].value, source._fields[i].value, remap);
}

}  // namespace vantrel
