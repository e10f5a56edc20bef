#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/scene/Component.h"

namespace vantrel {

/// How one clip of a player is doing.
struct AnimationState {
    std::shared_ptr<const AnimationClip> clip;
    float time = 0;  ///< seconds
    float speed = 1;

    float length() const { return clip->length; }
};

/// Plays clips on the transforms below its object, on engine time, between the routines and `AfterFrame`. A clip that
/// does not loop stops at its end and leaves its last pose. An unknown name plays nothing.
class Animation final : public Component {
public:
    static constexpr float DEFAULT_FADE_LENGTH = 0.3f;

    /// Must not change once a clip has been asked for.
    std::vector<std::shared_ptr<const AnimationClip>> clips;

    void Describe(Fields& fields) override;

    /// Plays the clip alone, at once. A clip that is playing goes on from where it is.
    bool Play(std::string_view name);
    /// Fades the clip in and the others out, and forgets the queue.
    void CrossFade(std::string_view name, float fadeLength = DEFAULT_FADE_LENGTH);
    /// Fades the clip in as the one before it comes to its end.
    void CrossFadeQueued(std::string_view name, float fadeLength = DEFAULT_FADE_LENGTH);
    /// Stops and rewinds all clips.
    void Stop();

    /// True while the clip plays or fades; a queued clip does not count yet.
    bool IsPlaying(std::string_view name) const;
    bool isPlaying() const;

    /// Null for an unknown name. The state lives as long as the player.
    AnimationState* GetState(std::string_view name);

    /// The engine's step that advances all players and poses their transforms.
    static void StepAll(float deltaTime);

private:
    struct Layer {
        AnimationState state;
        std::vector<Ref<Transform>> targets;  ///< one for each track, found when it first plays
        bool isPlaying = false;
        float weight = 0;
        float weightPerSecond = 0;
    };

    struct Queued {
        Layer* layer;
        float fadeLength;
    };

    void Enabled() override;
    void Disabled() override;

    Layer* FindLayer(std::string_view name);
    void FadeTo(Layer& layer, float fadeLength);
    void Step(float deltaTime);
    void StartQueuedClip();
    static void Pose(const Layer& layer, float share);
    static void Rewind(Layer& layer);

    std::vector<Layer> _layers;
    std::vector<Queued> _queue;
    Layer* _current = nullptr;
};

}  // namespace vantrel
