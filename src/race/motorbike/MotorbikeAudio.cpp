/*
 * Starts one sound by its ID and passes stop, volume and pitch on only while that same start is
 * still playing.
 */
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
    // The looked-up item is kept for as long as the controller stays the same, a null result
    // included; another controller instance forces a new lookup.
    if (_itemOwner != audio) {
        _itemOwner = audio;
        _item = audio->IDToBaseItem(ID);
    }
    _obj = _item ? audio->Play(_item, &parent, volume, _item->pitch) : nullptr;
    if (_obj) _playCount = _obj->playCount();
}

AudioObject* MotorbikeAudio::obj() const {
    return _obj && _obj->isPlaying() && _obj->playCount() == _playCount ? _obj.get() : nullptr;
}

void MotorbikeAudio::Stop() {
    if (AudioObject* playing = obj()) playing->Stop();
    // Whatever follows the remembered volume must see silence too.
    _volume = 0;
}

void MotorbikeAudio::setVolume(float volume) {
    _volume = volume;
    if (AudioObject* playing = obj()) playing->setVolume(volume);
}

void MotorbikeAudio::setPitch(float pitch) {
    if (AudioObject* playing = obj()) playing->setPitch(pitch);
}

}  // namespace vantrel
