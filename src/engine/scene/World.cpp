/*
 * Keeps the scene's roots, activation state, callback lists and destruction queues in one shared
 * `State`, and drives component callbacks from them. Activation first updates the flags of whole
 * trees and then tells the components, which are enlisted when they are created. Destruction marks
 * objects as dying, runs their last callbacks, retires their handles and moves them to a
 * graveyard. `FreeDestroyed` releases the memory later, so a callback may destroy its own object
 * and still return.
 */
#include "engine/scene/World.h"

#include <array>
#include <bit>

#include "engine/routine/Scheduler.h"

namespace vantrel {

struct World::State {
    std::vector<Transform*> roots;
    std::array<std::vector<Ref<Component>>, 4> listeners;  ///< for each frame callback, in calling order
    std::vector<Ref<Component>> firstListeners;            ///< they join the front of the lists between two walks
    // Holds components that were enabled before their first `Started`. One may appear twice if it
    // was disabled and enabled again meanwhile.
    std::vector<Ref<Component>> toStart;
    std::vector<Ref<Component>> toTell;  ///< a stack: each activation tells the part that it pushed
    std::vector<Ref<GameObject>> doomedObjects;
    std::vector<Ref<Component>> doomedComponents;
    // Owns what is already retired, until `FreeDestroyed`.
    std::vector<std::unique_ptr<Object>> graveyard;
};

namespace {

/// A snapshot, so that callbacks may change the trees.
template <class Roots>
std::vector<Ref<Component>> ComponentsBelow(const Roots& roots) {
    std::vector<Ref<Component>> all;
    for (const GameObject* root : roots) {
        if (!root) continue;
        root->VisitTree([&](const GameObject& object) {
            all.insert(all.end(), object.components().begin(), object.components().end());
        });
    }
    return all;
}

std::vector<Ref<GameObject>> RootObjects() {
    std::vector<Ref<GameObject>> objects;
    for (const Transform* root : World::roots()) objects.emplace_back(root->gameObject());
    return objects;
}

}  // namespace

/// Never destroyed, so that no callback runs among the destructors of statics.
World::State& World::state() {
    static auto* state = new State();
    return *state;
}

// The span views the live list, so a walk that makes callbacks needs a copy such as `RootObjects`.
std::span<Transform* const> World::roots() {
    return state().roots;
}

GameObject& World::NewOutsideScene(std::string name) {
    auto* object = new GameObject(std::move(name));
    object->_isOutsideScene = true;
    return *object;
}

void World::Link(Transform& transform, Transform* parent) {
    // Erasing before appending makes the transform the last child even when the parent stays the
    // same.
    std::erase(transform._parent ? transform._parent->_children : state().roots, &transform);
    (parent ? parent->_children : state().roots).push_back(&transform);
    transform._parent = parent;
    transform._gameObject._isOutsideScene = false;
    transform.MarkMoved();
}

void World::RefreshActivation(GameObject& object) {
    const Ref<GameObject> objects[] = {object};
    RefreshActivation(objects);
}

void World::RefreshActivation(std::span<const Ref<GameObject>> objects) {
    // Callbacks can activate other trees while this call is telling its own. If this call pushed
    // entries 0 to 2, a nested one starts at 3, tells its part and shrinks the stack back to 3,
    // and this walk goes on undisturbed.
    const std::size_t first = state().toTell.size();
    for (GameObject* object : objects) {
        if (!object) continue;
        const Transform* parent = object->transform().parent();
        // An object without a parent counts as having an active one, unless it is still outside
        // the scene.
        SetTreeActive(*object, parent ? parent->gameObject()._activeInHierarchy : !object->_isOutsideScene);
    }
    TellActivation(first);
}

void World::SetTreeActive(GameObject& object, bool isParentActive) {
    const bool active = isParentActive && object._activeSelf && !object._isDying;
    // Children derive their state from this one, so an unchanged flag ends the descent.
    if (active == object._activeInHierarchy) return;

    object._activeInHierarchy = active;
    for (Component* component : object._components) {
        if (!active) component->StopAllRoutines();
        state().toTell.emplace_back(component);
    }
    for (Transform* child : object.transform().children()) SetTreeActive(child->gameObject(), active);
}

void World::TellActivation(std::size_t first) {
    std::vector<Ref<Component>>& toTell = state().toTell;
    for (std::size_t i = first; i < toTell.size(); ++i) {
        if (Component* component = toTell[i]) RefreshActivation(*component);
    }
    toTell.resize(first);
}

void World::RefreshActivation(Component& component) {
    // Evaluated afresh on each use, because `Created` may deactivate or destroy the component.
    const auto isActive = [&] { return component.gameObject()._activeInHierarchy && !component._isDying; };
    if (isActive() && !component._wasCreated) {
        component._wasCreated = true;
        // Enlisting comes before `Created`, so components that it makes are listed after this one.
        // `_enabled` plays no part here: a disabled component is created and listed too.
        Enlist(component);
        component.Created();
    }

    const bool shouldRun = isActive() && component._enabled;
    if (shouldRun == component._isRunning) return;
    // Set before the callback, so that a nested refresh does not repeat `Enabled` or `Disabled`.
    component._isRunning = shouldRun;
    if (shouldRun) {
        if (!component._wasStarted) state().toStart.emplace_back(component);
        component.Enabled();
    } else {
        component.Disabled();
    }
}

void World::Enlist(Component& component) {
    // Inserting at the front during a walk by index would shift the entries and call one of them
    // twice. Appending is harmless, as the walk reads the size again on each turn.
    if (component.runsFirst()) {
        state().firstListeners.emplace_back(component);
        return;
    }
    for (std::vector<Ref<Component>>& list : state().listeners) list.emplace_back(component);
}

void World::RunStarted() {
    State& world = state();
    for (std::size_t i = 0; i < world.toStart.size(); ++i) {
        Component* component = world.toStart[i];
        // A component that is not running now loses its place but stays unstarted, so its next
        // enabling queues it again. The exchange lets a duplicate entry start it just once.
        if (component && component->_isRunning && !std::exchange(component->_wasStarted, true)) component->Started();
    }
    world.toStart.clear();

    for (std::vector<Ref<Component>>& list : world.listeners) {
        list.insert(list.begin(), world.firstListeners.begin(), world.firstListeners.end());
    }
    world.firstListeners.clear();
}

void World::RunCallback(Component::Callback callback, void (Component::*call)()) {
    // The callback's lowest set bit is the list's index: a value of 4 gives list 2.
    std::vector<Ref<Component>>& list = state().listeners[std::countr_zero(static_cast<unsigned>(callback))];
    std::size_t kept = 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
        Component* component = list[i];
        if (!component) continue;
        if (component->_isRunning && component->_wasStarted) (component->*call)();
        // Compacts the list in place during the walk: [A, null, C] becomes [A, C]. Components that
        // are not running keep their entry, since they are enlisted once and may be enabled later.
        // The pointer is still readable if the call destroyed its component, because memory is
        // freed later.
        if (!(component->_unusedCallbacks & callback)) list[kept++] = list[i];
    }
    list.resize(kept);
}

void World::RunPhysicsStep() {
    RunCallback(Component::PHYSICS_STEP, &Component::PhysicsStep);
}

void World::RunEveryFrame() {
    RunCallback(Component::EVERY_FRAME, &Component::EveryFrame);
}

void World::RunAfterFrame() {
    RunCallback(Component::AFTER_FRAME, &Component::AfterFrame);
}

void World::RunDrawOverlay() {
    RunCallback(Component::DRAW_OVERLAY, &Component::DrawOverlay);
}

void World::TellPaused(bool paused) {
    for (Component* component : ComponentsBelow(RootObjects())) {
        // Disabled components are told too, if their object is active. `TellQuitting` also reaches
        // inactive objects.
        if (component && component->_wasCreated && component->gameObject()._activeInHierarchy) {
            component->ApplicationPaused(paused);
        }
    }
}

void World::TellQuitting() {
    for (Component* component : ComponentsBelow(RootObjects())) {
        if (component && component->_wasCreated) component->ApplicationQuitting();
    }
}

void World::RunDrawGizmos() {
    for (Component* component : ComponentsBelow(RootObjects())) {
        if (component && component->gameObject()._activeInHierarchy) component->OnDrawGizmos();
    }
}

void World::DestroyLater(GameObject& object) {
    state().doomedObjects.emplace_back(object);
}

void World::DestroyLater(Component& component) {
    state().doomedComponents.emplace_back(component);
}

void World::RunDestruction() {
    State& world = state();
    // Callbacks may doom more while a batch is destroyed. The exchange gives them an empty queue
    // to fill, and the loop goes on until both stay empty.
    while (!world.doomedObjects.empty() || !world.doomedComponents.empty()) {
        for (Component* component : std::exchange(world.doomedComponents, {})) {
            if (component) DestroyNow(*component);
        }
        DestroyNow(std::exchange(world.doomedObjects, {}));
    }
}

void World::DestroyScene(bool withSurvivors) {
    // Dying components may make new objects, and those belong to the old scene too.
    for (;;) {
        std::vector<Ref<GameObject>> doomed = RootObjects();
        // The mark counts on roots alone; a marked object below an unmarked root goes with it.
        std::erase_if(doomed, [&](const GameObject* root) { return root->_survivesLoads && !withSurvivors; });
        if (doomed.empty()) return;
        DestroyNow(doomed);
    }
}

void World::DestroyNow(std::span<const Ref<GameObject>> objects) {
    std::vector<Ref<GameObject>> dying;
    for (GameObject* object : objects) {
        // The exchange drops duplicates and objects whose destruction is already under way.
        if (object && !std::exchange(object->_isDying, true)) dying.emplace_back(object);
    }
    RefreshActivation(dying);
    for (Component* component : ComponentsBelow(dying)) {
        if (component) TellDestroyed(*component);
    }
    for (GameObject* object : dying) {
        // When a parent and its child are both listed, burying the parent first retires the child,
        // whose reference then reads null here.
        if (object) Bury(*object);
    }
}

void World::DestroyNow(Component& component) {
    TellDestroyed(component);
    // `Destroyed` may have destroyed the whole object, which has then retired and buried this
    // component already.
    if (component.isDestroyed()) return;
    std::erase(component.gameObject()._components, &component);
    component.Retire();
    state().graveyard.emplace_back(&component);
}

void World::TellDestroyed(Component& component) {
    // Marking first makes the refresh below send `Disabled` if it was running, and keeps a
    // component that was never created from being created now.
    if (std::exchange(component._isDying, true)) return;
    component.StopAllRoutines();
    RefreshActivation(component);
    if (component._wasCreated) component.Destroyed();
}

void World::Bury(GameObject& root) {
    Transform& transform = root.transform();
    std::erase(transform._parent ? transform._parent->_children : state().roots, &transform);
    transform._parent = nullptr;

    // Descendants stay linked to each other; just the root is cut from the tree above. Retiring
    // makes references read null, while the memory waits in the graveyard.
    root.VisitTree([](GameObject& object) {
        object._isDying = true;
        for (Component* component : object._components) component->Retire();
        object._transform.Retire();
        object.Retire();
        state().graveyard.emplace_back(&object);
    });
}

void World::FreeDestroyed() {
    // Destructors may destroy more, and an object's routines go before its memory does.
    do {
        // The batch is freed at the end of the loop body, after `FreeEnded` and before the
        // graveyard is tested again.
        const auto dead = std::exchange(state().graveyard, {});
        Scheduler::FreeEnded();
    } while (!state().graveyard.empty());
}

}  // namespace vantrel
