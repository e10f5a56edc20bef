#pragma once

#include <span>
#include <string>

#include "engine/scene/Component.h"

namespace vantrel {

/// Owns all objects and calls their components. It is the engine's own machinery: the game uses `GameObject`,
/// `Component` and `Scenes`. Every walk here bears objects being made and destroyed by the callbacks that it makes.
class World {
public:
    /// The objects at the top of the scene, in the order in which they came.
    static std::span<Transform* const> roots();

    /// A root outside the scene. Its tree gets no callbacks until it is placed with `Link`.
    static GameObject& NewOutsideScene(std::string name);
    /// Moves a tree under `parent` or to the top of the scene, keeping its local pose. `RefreshActivation` follows.
    static void Link(Transform& transform, Transform* parent);

    /// Brings a tree's active flags up to date, and tells its components what changed.
    static void RefreshActivation(GameObject& object);
    static void RefreshActivation(std::span<const Ref<GameObject>> objects);
    static void RefreshActivation(Component& component);

    static void MarkSurvivor(GameObject& object) { object._survivesLoads = true; }

    static void DestroyLater(GameObject& object);
    static void DestroyLater(Component& component);
    /// Destroys the trees together: all their callbacks run before any of their references reads null.
    static void DestroyNow(std::span<const Ref<GameObject>> objects);
    static void DestroyScene(bool withSurvivors);

    static void RunStarted();
    static void RunPhysicsStep();
    static void RunEveryFrame();
    static void RunAfterFrame();
    static void RunDrawOverlay();
    static void RunDestruction();
    /// Frees destroyed objects. Nothing of them may be on the call stack.
    static void FreeDestroyed();

    static void TellPaused(bool paused);
    static void TellQuitting();
    /// The authoring pass over the active components of the scene.
    static void RunDrawGizmos();

private:
    struct State;
    static State& state();

    static void SetTreeActive(GameObject& object, bool isParentActive);
    static void TellActivation(std::size_t first);
    static void Enlist(Component& component);
    static void RunCallback(Component::Callback callback, void (Component::*call)());
    static void TellDestroyed(Component& component);
    static void DestroyNow(Component& component);
    static void Bury(GameObject& root);
};

}  // namespace vantrel
