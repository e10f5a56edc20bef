#pragma once

#include <memory>
#include <optional>

#include "engine/host/SoundOutput.h"
#include "engine/scene/Component.h"
#include "engine/sound/AudioClip.h"

namespace vantrel {

/// Plays one clip at its object's place. It follows the clip on engine time itself, so it ends at the same frame with
/// or without a sound device. Disabling it stops it.
class AudioSource final : public Component {
public:
    std::shared_ptr<const AudioClip> clip;
    float volume = 1;
    float pitch = 1;  ///< a factor on the speed
    bool loop = false;
    /// False is heard the same from everywhere.
    bool positioned = false;
    float minDistance = 6;  ///< metres within which a positioned sound has its full volume

    void Describe(Fields& fields) override;

    /// Starts the clip from its beginning.
    void Play();
    void Stop();
    bool isPlaying() const { return _isPlaying; }

    /// The engine's step that advances all sources and tells the sound output.
    static void StepAll(float deltaTime);

private:
    void Enabled() override;
    void Disabled() override;

    void Step(float deltaTime);
    SoundOutput::VoiceSettings voiceSettings() const;

    bool _isPlaying = false;
    float _timeLeft = 0;  ///< seconds of the clip
    std::optional<SoundOutput::Voice> _voice;
};

}  // namespace vantrel
