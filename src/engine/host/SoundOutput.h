#pragma once

#include <memory>

#include "engine/math/Math.h"

namespace vantrel {

struct AudioClip;

/// Mixes the sounds that are playing. Without one installed, the game runs the same in silence.
class SoundOutput {
public:
    using Voice = int;

    struct VoiceSettings {
        float volume = 1;
        float pitch = 1;  ///< a factor on the speed
        /// Metres from the listener, in the listener's axes. Zero is heard evenly on both sides.
        Vector3 offset;
        /// Within this many metres it has its full volume; beyond, the volume falls with the distance.
        float minDistance = 1;
    };

    virtual ~SoundOutput() = default;

    /// Gets a clip ready in the background, so that its first play is not late.
    virtual void Prepare(const std::shared_ptr<const AudioClip>& clip) = 0;
    virtual Voice Start(const std::shared_ptr<const AudioClip>& clip, bool loop, const VoiceSettings& settings) = 0;
    /// Called for each voice in every frame.
    virtual void Update(Voice voice, const VoiceSettings& settings) = 0;
    virtual void Stop(Voice voice) = 0;
    /// Holds all voices where they are.
    virtual void SetPaused(bool paused) = 0;
};

}  // namespace vantrel
