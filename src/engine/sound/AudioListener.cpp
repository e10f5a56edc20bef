#include "engine/sound/AudioListener.h"

#include "engine/graphics/Camera.h"

namespace vantrel {

namespace {

std::vector<AudioListener*> listeners;

}  // namespace

AudioListener* AudioListener::current() {
    return listeners.empty() ? nullptr : listeners.back();
}

AudioListener* AudioListener::FindOrAdd() {
    if (!listeners.empty()) return current();
    const Camera* camera = Camera::main();
    if (!camera && !Camera::all().empty()) camera = Camera::all().front();
    return camera ? &camera->gameObject().AddComponent<AudioListener>() : nullptr;
}

void AudioListener::Enabled() {
    listeners.push_back(this);
}

void AudioListener::Disabled() {
    std::erase(listeners, this);
}

}  // namespace vantrel
