/*
 * Turns the life of a component into text that a test can compare: callbacks go through Note,
 * which appends the object's name and the event to one diary shared by all probes, then runs the
 * action a test has set for that event. Tests read the diary in place or take it out and leave it
 * empty.
 */
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace vantrel {

/// A component that writes its callbacks into a shared diary, and runs a test's code inside them.
class Probe final : public Component {
public:
    static inline std::vector<std::string> diary;

    // Keyed by the bare event, such as "EveryFrame", without the object's name.
    std::map<std::string, std::function<void()>> on;

    static Probe& Make(const std::string& name, Transform* parent = nullptr) {
        return GameObject::Create(name, parent).AddComponent<Probe>();
    }
    static std::vector<std::string> TakeDiary() { return std::exchange(diary, {}); }

    void Note(const std::string& event) {
        // Written before the action runs, so the entry stands even if the action destroys this
        // object.
        diary.push_back(name() + " " + event);
        if (const auto found = on.find(event); found != on.end()) found->second();
    }

private:
    void Created() override { Note("Created"); }
    void Enabled() override { Note("Enabled"); }
    void Started() override { Note("Started"); }
    void PhysicsStep() override { Note("PhysicsStep"); }
    void EveryFrame() override { Note("EveryFrame"); }
    void AfterFrame() override { Note("AfterFrame"); }
    void Disabled() override { Note("Disabled"); }
    void Destroyed() override { Note("Destroyed"); }
    void ApplicationPaused(bool paused) override { Note(paused ? "Paused" : "Resumed"); }
};

}  // namespace vantrel
