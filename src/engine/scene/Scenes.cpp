#include "engine/scene/Scenes.h"

#include <optional>

#include "engine/assets/Resources.h"
#include "engine/assets/TemplateLoader.h"
#include "engine/host/Log.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

namespace vantrel::Scenes {

namespace {

struct Request {
    std::string name;
    std::int64_t frame;  ///< the first frame at whose end it may run
    std::shared_ptr<bool> isDone;
};

std::optional<Request> request;
std::string active;

std::string PathOf(const std::string& name) {
    return "Scenes/" + name;
}

/// Whoever waits for a request that this one replaces goes on when this one is done.
void RequestLoad(const std::string& name, std::int64_t frame) {
    request = {name, frame, request ? request->isDone : std::make_shared<bool>(false)};
}

/// All objects are in the scene before the first is woken, so that each finds the others.
void ReleaseChildren(GameObject& holder) {
    std::vector<Ref<GameObject>> objects;
    for (const Transform* child : holder.transform().children()) objects.emplace_back(child->gameObject());
    for (GameObject* object : objects) World::Link(object->transform(), nullptr);
    DestroyImmediate(&holder);
    World::RefreshActivation(objects);
}

}  // namespace

void Load(const std::string& name) {
    RequestLoad(name, Time::frameCount());
}

SceneLoad LoadAsync(const std::string& name) {
    RequestLoad(name, Time::frameCount() + 1);
    return SceneLoad(request->isDone);
}

bool Exists(const std::string& name) {
    return Resources::Exists(PathOf(name));
}

const std::string& activeName() {
    return active;
}

Event<const std::string&>& loaded() {
    static Event<const std::string&> event;
    return event;
}

void RunRequestedLoad() {
    if (!request || Time::frameCount() < request->frame) return;
    const Request load = *std::exchange(request, std::nullopt);
    const Node& file = Resources::LoadNode(PathOf(load.name));
    Log::Debug("Loading the scene " + load.name);

    World::DestroyScene(false);
    World::FreeDestroyed();
    active = load.name;
    ReleaseChildren(TemplateLoader::Build(load.name, file));
    *load.isDone = true;
    loaded()(active);
}

void Forget() {
    request.reset();
    active.clear();
}

}  // namespace vantrel::Scenes
