#pragma once

#include <functional>

#include "engine/routine/Routine.h"
#include "engine/scene/GameObject.h"

namespace vantrel {

class Collider;
class Fields;
struct Collision;

/// A piece of behaviour or data on an object. Override the callbacks that it needs, at any access level. The empty
/// ones here are private because an override must not call them: they take the component off that callback's list.
class Component : public Object {
public:
    /// Names the authored fields and the button handlers. Only what is named here is loaded and copied.
    virtual void Describe(Fields&) {}

    GameObject& gameObject() const { return *_gameObject; }
    Transform& transform() const { return _gameObject->transform(); }
    const std::string& name() const { return _gameObject->name; }
    const ComponentType& type() const { return *_type; }

    template <class T>
    T* GetComponent() const {
        return _gameObject->GetComponent<T>();
    }

    /// The component's own switch; a template sets it with `enabled: false`.
    bool enabled() const { return _enabled; }
    void setEnabled(bool enabled);
    /// True between `Enabled` and `Disabled`.
    bool isActiveAndEnabled() const { return _isRunning; }

    /// Runs the routine at once up to its first wait. It stops when the object is deactivated or destroyed, and does
    /// not start on an inactive object.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle routine);
    void StopAllRoutines();

    /// Calls `call` after `seconds` of engine time, also on an inactive object, unless the component is destroyed.
    void Invoke(float seconds, std::function<void()> call);
    void CancelInvokes();

private:
    friend class GameObject;
    friend class World;
    friend class ContactSolver;

    /// When the object is first active, with all fields of its tree loaded.
    virtual void Created() {}
    virtual void Enabled() {}
    /// Once, before the component's first frame.
    virtual void Started() {}
    virtual void PhysicsStep() { _unusedCallbacks |= PHYSICS_STEP; }
    virtual void EveryFrame() { _unusedCallbacks |= EVERY_FRAME; }
    virtual void AfterFrame() { _unusedCallbacks |= AFTER_FRAME; }
    virtual void DrawOverlay() { _unusedCallbacks |= DRAW_OVERLAY; }
    virtual void CollisionEntered(const Collision&) {}
    virtual void TriggerEntered(Collider&) {}
    virtual void TriggerStayed(Collider&) {}
    virtual void Disabled() {}
    /// Only when it was `Created`. References into the dying tree still work here.
    virtual void Destroyed() {}
    virtual void ApplicationPaused(bool /*paused*/) {}
    virtual void ApplicationQuitting() {}
    /// The authoring pass, which only the developer's tool runs.
    virtual void OnDrawGizmos() {}
    /// True puts the component's frame callbacks before all others.
    virtual bool runsFirst() const { return false; }

    enum Callback : std::uint8_t { PHYSICS_STEP = 1, EVERY_FRAME = 2, AFTER_FRAME = 4, DRAW_OVERLAY = 8 };

    GameObject* _gameObject = nullptr;
    const ComponentType* _type = nullptr;
    std::uint8_t _unusedCallbacks = 0;
    bool _enabled = true;
    bool _isRunning = false;
    bool _wasCreated = false;
    bool _wasStarted = false;
    bool _isDying = false;
    bool _hasHadRoutines = false;
};

}  // namespace vantrel
