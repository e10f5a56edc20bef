#pragma once

// One sound slot of a motorbike. It remembers its volume whether or not anything plays, because skid marks and
// dust follow the volume of the skid sound.

#include <string>

#include "engine/scene/Object.h"
#include "foundation/audio/AudioController.h"

namespace vantrel {

class Fields;
class Transform;

class MotorbikeAudio {
public:
    explicit MotorbikeAudio(std::string soundID = {}) : ID(std::move(soundID)) {}

    void Describe(Fields& fields);

    void Play(Transform& parent, float volume);
    void Stop();

    float volume() const { return _volume; }
    void setVolume(float volume);
    void setPitch(float pitch);

    std::string ID;
    Ref<AudioObject> obj;

private:
    AudioController::Item* _item = nullptr;
    float _volume = 0;
};

}  // namespace vantrel
