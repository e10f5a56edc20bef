/*
 * Plays clips through OpenAL, either on the default device or on a loopback device whose sound is
 * fetched with Capture. A ClipRenderer makes the samples in the background, and they are uploaded
 * once into a buffer that all voices of the clip share. Start creates the source right away, but
 * it sounds only from the first Update that finds the samples ready, so a voice needs further
 * updates until then. On a loopback device Update waits for the samples instead, and a voice plays
 * from its Start.
 */
#include "desktop/sound/OpenAlOutput.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <map>
#include <utility>

#include "desktop/sound/ClipRenderer.h"

namespace vantrel {

namespace {

// Has to agree with the stereo format that OpenLoopback asks for, as it sizes the memory that
// OpenAL writes to.
constexpr int CAPTURE_CHANNELS = 2;

class Mixer final : public OpenAlOutput {
public:
    Mixer(ALCdevice* device, ALCcontext* context, bool isLoopback)
        : _device(device), _context(context), _isLoopback(isLoopback) {
        alcMakeContextCurrent(_context);
        alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
    }

    ~Mixer() override {
        // Sources go before buffers, since OpenAL refuses to delete a buffer that a source still
        // uses. Likewise the context must not be current when it is destroyed, and must be gone
        // before its device closes.
        for (auto& [number, voice] : _voices) alDeleteSources(1, &voice.source);
        for (auto& [clip, buffer] : _buffers) alDeleteBuffers(1, &buffer.name);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(_context);
        alcCloseDevice(_device);
    }

    void Prepare(const std::shared_ptr<const AudioClip>& clip) override {
        // A clip is rendered once; later calls for it find the entry and do nothing.
        if (!_buffers.contains(clip)) _buffers[clip].samples = _renderer.Enqueue(clip);
    }

    Voice Start(const std::shared_ptr<const AudioClip>& clip, bool loop, const VoiceSettings& settings) override {
        Prepare(clip);
        _renderer.Hurry(*clip);
        PlayingVoice& voice = _voices[++_lastVoice];
        voice.waitingFor = clip;
        alGenSources(1, &voice.source);
        alSourcei(voice.source, AL_LOOPING, loop);
        // Positions count from the listener, so the offset in the settings can be used without
        // moving the listener.
        alSourcei(voice.source, AL_SOURCE_RELATIVE, AL_TRUE);
        Update(_lastVoice, settings);
        return _lastVoice;
    }

    void Update(Voice number, const VoiceSettings& settings) override {
        constexpr float LOWEST_PITCH = 0.01f;
        PlayingVoice& voice = _voices.at(number);
        alSourcef(voice.source, AL_GAIN, std::max(settings.volume, 0.0f));
        // OpenAL rejects a pitch of zero or less, so a pitch of 0 plays at a hundredth of the
        // speed.
        alSourcef(voice.source, AL_PITCH, std::max(settings.pitch, LOWEST_PITCH));
        alSourcef(voice.source, AL_REFERENCE_DISTANCE, settings.minDistance);
        // OpenAL's listener looks along -z.
        alSource3f(voice.source, AL_POSITION, settings.offset.x, settings.offset.y, -settings.offset.z);

        if (!voice.waitingFor) return;
        // 0 leaves the voice waiting, and the next Update asks again.
        if (const ALuint buffer = ReadyBuffer(voice.waitingFor)) {
            voice.waitingFor = nullptr;
            alSourcei(voice.source, AL_BUFFER, static_cast<ALint>(buffer));
            alSourcePlay(voice.source);
        }
    }

    void Stop(Voice number) override {
        // A voice keeps its source until it is stopped here, even when its clip has run out. The
        // clip's buffer stays for later voices.
        alDeleteSources(1, &_voices.at(number).source);
        _voices.erase(number);
    }

    void SetPaused(bool paused) override {
        // A loopback device has no playback of its own to halt; there Capture checks the flag.
        if (std::exchange(_isPaused, paused) == paused || _isLoopback) return;
        paused ? alcDevicePauseSOFT(_device) : alcDeviceResumeSOFT(_device);
    }

    std::vector<float> Capture(float seconds) override {
        const auto frames = static_cast<int>(std::lround(seconds * AudioClip::SAMPLE_RATE));
        std::vector<float> samples(static_cast<std::size_t>(frames) * CAPTURE_CHANNELS);
        // Sound on a loopback device advances only by what is rendered here. Otherwise the samples
        // stay zero, which is silence of the length asked for: 0.5 seconds give SAMPLE_RATE
        // floats, two per frame.
        if (_isLoopback && !_isPaused) alcRenderSamplesSOFT(_device, samples.data(), frames);
        return samples;
    }

private:
    struct Buffer {
        std::future<ClipRenderer::Samples> samples;
        ALuint name = 0;
    };

    struct PlayingVoice {
        ALuint source = 0;
        std::shared_ptr<const AudioClip> waitingFor;  ///< null once it sounds
    };

    /// 0 while the clip is still being rendered.
    ALuint ReadyBuffer(const std::shared_ptr<const AudioClip>& clip) {
        Buffer& buffer = _buffers.at(clip);
        // Taking the samples below leaves the future invalid, which marks the buffer as filled.
        if (!buffer.samples.valid()) return buffer.name;
        // A loopback output skips this check and blocks below, so what it captures doesn't depend
        // on the worker's speed.
        if (!_isLoopback && buffer.samples.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return 0;

        const ClipRenderer::Samples samples = buffer.samples.get();
        alGenBuffers(1, &buffer.name);
        alBufferData(buffer.name, clip->channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                     static_cast<ALsizei>(samples.size() * sizeof(samples[0])), AudioClip::SAMPLE_RATE);
        return buffer.name;
    }

    ALCdevice* _device;
    ALCcontext* _context;
    bool _isLoopback;
    bool _isPaused = false;
    ClipRenderer _renderer;
    std::map<std::shared_ptr<const AudioClip>, Buffer> _buffers;
    std::map<Voice, PlayingVoice> _voices;
    Voice _lastVoice = 0;
};

// Takes over the device: the mixer closes it at its end, or it is closed here when no context can
// be made.
std::shared_ptr<OpenAlOutput> Open(ALCdevice* device, const ALCint* attributes, bool isLoopback) {
    if (!device) return nullptr;
    if (ALCcontext* context = alcCreateContext(device, attributes)) {
        return std::make_shared<Mixer>(device, context, isLoopback);
    }
    alcCloseDevice(device);
    return nullptr;
}

}  // namespace

std::shared_ptr<OpenAlOutput> OpenAlOutput::OpenDevice() {
    return Open(alcOpenDevice(nullptr), nullptr, false);
}

std::shared_ptr<OpenAlOutput> OpenAlOutput::OpenLoopback() {
    const ALCint attributes[] = {ALC_FREQUENCY,
                                 AudioClip::SAMPLE_RATE,
                                 ALC_FORMAT_CHANNELS_SOFT,
                                 ALC_STEREO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT,
                                 ALC_FLOAT_SOFT,
                                 0};
    return Open(alcLoopbackOpenDeviceSOFT(nullptr), attributes, true);
}

}  // namespace vantrel
