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
    /// What it plays; null once that has ended, since the pool may then have given the object to another caller.
    AudioObject* obj() const;

    float volume() const { return _volume; }
    void setVolume(float volume);
    void setPitch(float pitch);

    std::string ID;

private:
    Ref<AudioController> _itemOwner;
    const AudioController::Item* _item = nullptr;
    Ref<AudioObject> _obj;
    int _playCount = 0;
    float _volume = 0;
};

}  // namespace vantrel
