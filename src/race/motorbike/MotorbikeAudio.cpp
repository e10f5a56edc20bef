#include "race/motorbike/MotorbikeAudio.h"

#include "engine/assets/Fields.h"
#include "foundation/audio/AudioObject.h"

namespace vantrel {

void MotorbikeAudio::Describe(Fields& fields) {
    fields.Add("ID", ID);
}

void MotorbikeAudio::Play(Transform& parent, float volume) {
    _volume = volume;
    AudioController* audio = AudioController::instance();
    if (!audio) return;
    if (!_item) _item = audio->IDToBaseItem(ID);
    if (_item) obj = audio->Play(_item, &parent, volume, _item->pitch);
}

void MotorbikeAudio::Stop() {
    if (obj) obj->Stop();
    obj = nullptr;
    _volume = 0;
}

void MotorbikeAudio::setVolume(float volume) {
    _volume = volume;
    if (obj) obj->setVolume(volume);
}

void MotorbikeAudio::setPitch(float pitch) {
    if (obj) obj->setPitch(pitch);
}

}  // namespace vantrel
