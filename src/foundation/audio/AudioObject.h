#pragma once

#include "foundation/audio/AudioController.h"

namespace vantrel {

class AudioSource;

/// One playing sound. It follows its fades on the game clock, and returns to the manager's pool when it ends; after
/// that it may be playing another caller's sound.
class AudioObject final : public Component {
public:
    Ref<AudioSource> audio;

    void Describe(Fields& fields) override;

    /// 0..1 of the item's range. It is heard from the next frame.
    float volume() const { return _userVolume; }
    void setVolume(float volume) { _userVolume = volume; }
    /// 0..1 of the item's range.
    float pitch() const { return _userPitch; }
    void setPitch(float pitch);
    bool isPlaying() const { return _play; }
    /// Grows with every sound that it starts, so that a holder can tell whether it still plays theirs.
    int playCount() const { return _playCount; }

    void InitializePlay(AudioController& controller, const AudioController::Item& item, Transform* parent, float volume,
                        float pitch, bool fadeIn, float fadeInTime);
    void StopFadeOut(float fadeOutTime);
    void Stop();

private:
    void EveryFrame() override;

    void StartNextClip();
    /// False once it has faded to silence.
    bool StepFade();
    float totalVolume() const;

    Ref<AudioController> _controller;
    const AudioController::Item* _item = nullptr;  ///< the controller's
    bool _play = false;
    int _playCount = 0;
    bool _userLoop = false;  ///< it chains the item's clips itself
    int _clipIndex = -1;
    float _userVolume = 1;
    float _userPitch = 1;
    float _fadeVolume = 1;
    bool _fadeInVolume = false;
    float _fadeInTime = 1;
    bool _fadeOutVolume = false;
    float _fadeOutTime = 1;
};

}  // namespace vantrel
