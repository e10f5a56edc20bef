/*
 * Plays one item's clips on an audio source and steps its volume frame by frame. InitializePlay
 * overwrites what an earlier sound left in a pooled player; EveryFrame then moves the fade, sets
 * the volume, and starts the next clip or stops once the source has ended.
 */
#include "foundation/audio/AudioObject.h"

#include "engine/assets/Fields.h"
#include "engine/math/Random.h"
#include "engine/sound/AudioSource.h"
#include "foundation/tools/CTime.h"

namespace vantrel {

namespace {

/// The share of a fade that this frame covers. A fade of no length is over at once.
float FadeStep(float fadeTime) {
    // Infinity ends a fade in either direction in one step, even on a frame of zero length, where
    // 0 / 0 would give NaN.
    return fadeTime > 0 ? CTime::deltaTime() / fadeTime : INFINITY;
}

}  // namespace

void AudioObject::Describe(Fields& fields) {
    fields.Add("audio", audio);
}

void AudioObject::setPitch(float pitch) {
    _userPitch = pitch;
    if (_controller) audio->pitch = _item->minPitch + _item->diffPitch() * pitch;
}

void AudioObject::InitializePlay(AudioController& controller, const AudioController::Item& item, Transform* parent,
                                 float volume, float pitch, bool fadeIn, float fadeInTime) {
    transform().SetParent(parent, false);
    transform().setLocalPosition({0, 0, 0});
    transform().setLocalRotation({});
    _controller = controller;
    _item = &item;

    _userLoop = item.loop && item.clips.size() >= 2;
    // A single clip is looped by the source itself. With two or more, the source must play each
    // clip to its end, so that EveryFrame sees it stop and starts the next.
    audio->loop = item.loop && !_userLoop;
    audio->positioned = item.positioned && parent;
    _clipIndex = -1;
    setPitch(pitch);

    _fadeInVolume = fadeIn;
    _fadeInTime = fadeInTime;
    _fadeVolume = fadeIn ? 0 : 1;
    _fadeOutVolume = false;
    _userVolume = volume;
    audio->volume = totalVolume();

    StartNextClip();
    _play = true;
    ++_playCount;
}

void AudioObject::StartNextClip() {
    const int count = static_cast<int>(_item->clips.size());
    const bool isRandom = _item->pickClipMode == AudioController::Item::PickClipMode::Random;
    _clipIndex = isRandom ? Random::Range(0, count) : (_clipIndex + 1) % count;
    audio->clip = _item->clips[_clipIndex];
    audio->Play();
}

float AudioObject::totalVolume() const {
    const float own = _item->minVolume + _item->diffVolume() * _userVolume;
    return own * _item->category->volume * _controller->allVolume * _fadeVolume;
}

void AudioObject::StopFadeOut(float fadeOutTime) {
    _fadeOutVolume = true;
    _fadeOutTime = fadeOutTime;
}

void AudioObject::Stop() {
    // A second Stop does nothing; otherwise the player would sit in two pool slots and be handed
    // to two callers at once.
    if (!std::exchange(_play, false)) return;
    audio->Stop();
    if (_controller) _controller->InsertPool(*this);
}

bool AudioObject::StepFade() {
    if (_fadeOutVolume) {
        _fadeVolume -= FadeStep(_fadeOutTime);
    } else if (_fadeInVolume) {
        _fadeVolume = std::min(_fadeVolume + FadeStep(_fadeInTime), 1.0f);
        _fadeInVolume = _fadeVolume < 1;
    }
    // Zero still counts as playing, since a fade-in starts there; a fade-out ends on the first
    // step below it.
    return _fadeVolume >= 0;
}

void AudioObject::EveryFrame() {
    if (!_play) return;
    if (!_controller || !StepFade()) return Stop();

    audio->volume = totalVolume();
    // While the application is paused, a source that isn't playing is not taken for one that has
    // finished.
    if (_controller->applicationPause || audio->isPlaying()) return;
    _userLoop ? StartNextClip() : Stop();
}

}  // namespace vantrel
