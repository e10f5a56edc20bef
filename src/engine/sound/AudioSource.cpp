/*
 * Starts, advances and ends the voices of sound sources. Play opens a voice, StepAll walks the
 * list of enabled sources and lets each playing one count down its clip and send its voice new
 * settings, and Stop gives the voice back. The output is looked up again at each use and may be
 * absent, in which case only the countdown runs.
 */
#include "engine/sound/AudioSource.h"

#include "engine/assets/Fields.h"
#include "engine/host/Host.h"
#include "engine/scene/EnabledList.h"
#include "engine/scene/Engine.h"
#include "engine/sound/AudioListener.h"

namespace vantrel {

void AudioSource::Describe(Fields& fields) {
    fields.Add("clip", clip);
    fields.Add("volume", volume);
    fields.Add("pitch", pitch);
    fields.Add("loop", loop);
    fields.Add("positioned", positioned);
    fields.Add("minDistance", minDistance);
}

void AudioSource::Enabled() {
    EnabledList<AudioSource>().push_back(this);
}

void AudioSource::Disabled() {
    Stop();
    std::erase(EnabledList<AudioSource>(), this);
}

void AudioSource::Play() {
    // Stopping comes first, so that a replay doesn't leave the old voice sounding, and a source
    // without a clip falls silent.
    Stop();
    if (!clip || !isActiveAndEnabled()) return;
    _isPlaying = true;
    _timeLeft = clip->length;
    if (auto* output = Host::Find<SoundOutput>()) _voice = output->Start(clip, loop, voiceSettings());
}

void AudioSource::Stop() {
    _isPlaying = false;
    auto* output = Host::Find<SoundOutput>();
    if (output && _voice) output->Stop(*_voice);
    _voice.reset();
}

void AudioSource::StepAll(float deltaTime) {
    if (auto* output = Host::Find<SoundOutput>()) output->SetPaused(Engine::isPaused());
    for (AudioSource* source : EnabledList<AudioSource>()) {
        if (source->_isPlaying) source->Step(deltaTime);
    }
}

void AudioSource::Step(float deltaTime) {
    // The frame in which it began has not been heard, so it ends a frame after its time is up.
    if (!loop && _timeLeft <= 0) return Stop();
    // Pitch uses the clip up faster: one second at pitch 2 with steps of 0.25 goes 1, 0.5, 0, and
    // the third step stops it.
    _timeLeft -= deltaTime * pitch;
    auto* output = Host::Find<SoundOutput>();
    if (output && _voice) output->Update(*_voice, voiceSettings());
}

SoundOutput::VoiceSettings AudioSource::voiceSettings() const {
    SoundOutput::VoiceSettings settings{.volume = volume, .pitch = pitch, .minDistance = minDistance};
    if (const AudioListener* listener = AudioListener::current(); listener && positioned) {
        const Transform& ear = listener->transform();
        // Turning back by the ear's rotation gives the offset as the listener faces, not along the
        // world's axes.
        settings.offset = Inverse(ear.rotation()) * (transform().position() - ear.position());
    }
    return settings;
}

}  // namespace vantrel
