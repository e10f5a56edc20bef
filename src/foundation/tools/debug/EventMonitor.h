/*
 * Overrides the engine's callbacks only to report them: each passes its switch and its name to
 * `Note`, and changes nothing in the scene. Adding a callback takes a switch, a matching entry in
 * `Describe` and an override that calls `Note`.
 */
#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace vantrel {

/// Writes a debug line for each engine callback whose switch is on. Those that come in every frame are off at first.
class EventMonitor final : public Component {
public:
    // These values hold until the described fields or other code change them.
    bool showCreated = true;
    bool showEnabled = true;
    bool showStarted = true;
    bool showPhysicsStep = false;
    bool showEveryFrame = false;
    bool showAfterFrame = false;
    bool showDrawOverlay = false;
    bool showOnDrawGizmos = false;
    bool showCollisionEntered = true;
    bool showTriggerEntered = true;
    bool showTriggerStayed = true;
    bool showApplicationPaused = true;
    bool showApplicationQuitting = true;
    bool showDisabled = true;
    bool showDestroyed = true;

    void Describe(Fields& fields) override;

private:
    // Without an argument the parentheses stay empty, as in "Created() Player". The views are used
    // only during the call, so they may point at short-lived text.
    void Note(bool isShown, std::string_view callback, std::string_view argument = {}) const;

    // `__func__` must stay in the override itself, since inside `Note` it would give "Note".
    // Renaming a callback therefore renames it in the log too.
    void Created() override { Note(showCreated, __func__); }
    void Enabled() override { Note(showEnabled, __func__); }
    void Started() override { Note(showStarted, __func__); }
    void PhysicsStep() override { Note(showPhysicsStep, __func__); }
    void EveryFrame() override { Note(showEveryFrame, __func__); }
    void AfterFrame() override { Note(showAfterFrame, __func__); }
    void DrawOverlay() override { Note(showDrawOverlay, __func__); }
    void OnDrawGizmos() override { Note(showOnDrawGizmos, __func__); }
    void CollisionEntered(const Collision& collision) override {
        // The argument is the name of the collider in the collision, while `Note` adds this
        // object's own name.
        Note(showCollisionEntered, __func__, collision.collider.name());
    }
    void TriggerEntered(Collider& other) override { Note(showTriggerEntered, __func__, other.name()); }
    void TriggerStayed(Collider& other) override { Note(showTriggerStayed, __func__, other.name()); }
    void ApplicationPaused(bool paused) override { Note(showApplicationPaused, __func__, paused ? "True" : "False"); }
    void ApplicationQuitting() override { Note(showApplicationQuitting, __func__); }
    void Disabled() override { Note(showDisabled, __func__); }
    void Destroyed() override { Note(showDestroyed, __func__); }
};

}  // namespace vantrel
