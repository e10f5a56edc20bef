/*
 * Keeps the enabled listeners in one list in the order they were enabled, so that disabling the
 * newest hands hearing back to the one before it. FindOrAdd creates a listener only when that list
 * is empty.
 */
#include "engine/sound/AudioListener.h"

#include "engine/graphics/Camera.h"
#include "engine/scene/EnabledList.h"

namespace vantrel {

AudioListener* AudioListener::current() {
    const auto& listeners = EnabledList<AudioListener>();
    return listeners.empty() ? nullptr : listeners.back();
}

AudioListener* AudioListener::FindOrAdd() {
    if (AudioListener* listener = current()) return listener;
    const Camera* camera = Camera::main();
    if (!camera && !Camera::all().empty()) camera = Camera::all().front();
    return camera ? &camera->gameObject().AddComponent<AudioListener>() : nullptr;
}

void AudioListener::Enabled() {
    EnabledList<AudioListener>().push_back(this);
}

void AudioListener::Disabled() {
    std::erase(EnabledList<AudioListener>(), this);
}

}  // namespace vantrel
