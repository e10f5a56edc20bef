/*
 * Takes a snapshot of the scene's objects with their paths and answers lookups from it until the
 * next Update.
 */
#include "foundation/tools/GameObjectFinder.h"

#include "engine/scene/World.h"

namespace vantrel {

GameObjectFinder& GameObjectFinder::Update() {
    _infors.clear();
    for (const Transform* root : World::roots()) {
        // An inactive root hides its whole tree, while inactive objects below an active root are
        // listed.
        if (!root->gameObject().activeSelf()) continue;
        root->gameObject().VisitTree([&](GameObject& object) { _infors.push_back({object, GetPath(object)}); });
    }
    return *this;
}

GameObject* GameObjectFinder::Find(std::string_view path) const {
    // Where several objects share a path the first one listed wins, whereas Remove drops them all.
    const auto found = std::ranges::find(_infors, path, &Info::path);
    return found == _infors.end() ? nullptr : found->gameObject.get();
}

void GameObjectFinder::Remove(std::string_view path) {
    std::erase_if(_infors, [&](const Info& info) { return info.path == path; });
}

}  // namespace vantrel
