/*
 * Plays keyframe clips on a tree of transforms and blends those that overlap in a fade. A clip's
 * layer holds its time, its weight and the transforms it moves. Starting a clip only sets flags,
 * weights and their rates; the step that follows moves time and weight on and writes the poses.
 * Queued clips are started from that same step, before anything is posed.
 */
#include "engine/animation/Animation.h"

#include "engine/assets/Fields.h"
#include "engine/scene/EnabledList.h"

namespace vantrel {

namespace {

// Searches depth first from the root itself, so the first of several equal names wins. Null when
// there is none.
Transform* FindNamed(Transform& root, const std::string& name) {
    if (root.name() == name) return &root;
    for (Transform* child : root.children()) {
        if (Transform* found = FindNamed(*child, name)) return found;
    }
    return nullptr;
}

Vector3 Blend(const Vector3& from, const Vector3& to, float t) {
    return glm::mix(from, to, t);
}

Quaternion Blend(const Quaternion& from, const Quaternion& to, float t) {
    return Nlerp(from, to, t);
}

/// `phase` is 0..1 of the clip's length.
template <class Value>
Value Sample(const std::vector<Value>& keys, float phase) {
    // Keys are spread evenly over the clip, and there must be at least one. With 5 keys, phase 0.6
    // gives position 2.4, which is 0.4 of the way from key 2 to key 3.
    const float position = phase * static_cast<float>(keys.size() - 1);
    const auto index = static_cast<std::size_t>(position);
    // Phase 1 lands on the last key, which has no next one to blend with.
    if (index + 1 >= keys.size()) return keys.back();
    return Blend(keys[index], keys[index + 1], position - static_cast<float>(index));
}

}  // namespace

void Animation::Describe(Fields& fields) {
    fields.Add("clips", clips);
}

void Animation::Enabled() {
    EnabledList<Animation>().push_back(this);
}

void Animation::Disabled() {
    std::erase(EnabledList<Animation>(), this);
    // Enabling it again therefore resumes nothing. The transforms keep their last pose.
    Stop();
}

Animation::Layer* Animation::FindLayer(std::string_view name) {
    // Filled at the first lookup and not added to afterwards, because `_current`, the queue and
    // the states handed out point into this list. Clips added later get no layer.
    if (_layers.empty()) {
        for (const auto& clip : clips) _layers.push_back({.state = {clip}});
    }
    const auto found =
        std::ranges::find_if(_layers, [&](const Layer& layer) { return layer.state.clip->name == name; });
    return found == _layers.end() ? nullptr : &*found;
}

AnimationState* Animation::GetState(std::string_view name) {
    Layer* layer = FindLayer(name);
    return layer ? &layer->state : nullptr;
}

// An unknown name leaves the playing clips and the queue alone, and gives false.
bool Animation::Play(std::string_view name) {
    CrossFade(name, 0);
    return IsPlaying(name);
}

void Animation::CrossFade(std::string_view name, float fadeLength) {
    if (Layer* layer = FindLayer(name)) {
        _queue.clear();
        FadeTo(*layer, fadeLength);
    }
}

void Animation::CrossFadeQueued(std::string_view name, float fadeLength) {
    if (Layer* layer = FindLayer(name)) _queue.push_back({layer, fadeLength});
}

void Animation::FadeTo(Layer& layer, float fadeLength) {
    // One entry for each track, in the same order, with null where no transform has the name.
    // `Pose` relies on the matching index.
    if (layer.targets.empty()) {
        for (const auto& track : layer.state.clip->tracks)
            layer.targets.push_back(FindNamed(transform(), track.target));
    }
    for (Layer& other : _layers) {
        if (&other == &layer || !other.isPlaying) continue;
        if (fadeLength > 0) {
            // Fades start from the present weight: with a length of 0.5 s the rate is -2 a second,
            // and a clip at weight 0.5 is gone after 0.25 s.
            other.weightPerSecond = -1 / fadeLength;
        } else {
            Rewind(other);
        }
    }
    // The time is left as it is, so a clip that is still fading out carries on from its place.
    layer.isPlaying = true;
    layer.weightPerSecond = fadeLength > 0 ? 1 / fadeLength : 0;
    if (fadeLength <= 0) layer.weight = 1;
    _current = &layer;
}

void Animation::Stop() {
    _queue.clear();
    // `_current` may still point to a layer, but one that no longer plays, which `StartQueuedClip`
    // allows for.
    for (Layer& layer : _layers) Rewind(layer);
}

void Animation::Rewind(Layer& layer) {
    layer.isPlaying = false;
    layer.weight = 0;
    layer.state.time = 0;
}

bool Animation::IsPlaying(std::string_view name) const {
    return std::ranges::any_of(_layers,
                               [&](const Layer& layer) { return layer.isPlaying && layer.state.clip->name == name; });
}

bool Animation::isPlaying() const {
    return std::ranges::any_of(_layers, &Layer::isPlaying);
}

void Animation::StepAll(float deltaTime) {
    for (Animation* player : EnabledList<Animation>()) player->Step(deltaTime);
}

void Animation::StartQueuedClip() {
    if (_queue.empty()) return;
    // A copy, as the entry is erased before it is used.
    const Queued next = _queue.front();
    if (_current && _current->isPlaying) {
        const float timeLeft = _current->state.length() - _current->state.time;
        // A queued clip overlaps the end of the current one by its fade: after a clip of 2 s, a
        // fade of 0.3 s starts at 1.7 s. A clip queued after itself waits until it has stopped.
        if (next.layer == _current || timeLeft > next.fadeLength) return;
    }
    _queue.erase(_queue.begin());
    FadeTo(*next.layer, next.fadeLength);
}

void Animation::Step(float deltaTime) {
    StartQueuedClip();

    float totalWeight = 0;
    for (Layer& layer : _layers) {
        if (!layer.isPlaying) continue;
        AnimationState& state = layer.state;
        state.time += deltaTime * state.speed;
        // Rounding down also serves clips that run backwards: with a length of 2, time 2.3 becomes
        // 0.3 and -0.5 becomes 1.5.
        if (state.clip->loops) state.time -= std::floor(state.time / state.length()) * state.length();
        layer.weight = Clamp01(layer.weight + layer.weightPerSecond * deltaTime);

        // Each clip takes its share from what the ones before it made, which gives the weighted mean of all.
        totalWeight += layer.weight;
        // The first clip posed gets share 1. With weights 0.75 and 0.25 the second then takes 0.25
        // / 1, which leaves the first its 0.75. Testing the weight also avoids 0 / 0.
        if (layer.weight > 0) Pose(layer, layer.weight / totalWeight);

        const bool hasFadedOut = layer.weight == 0 && layer.weightPerSecond < 0;
        // Tested after posing, so the last keys are shown before the rewind. A speed of 0 holds a
        // clip, even at its end.
        const bool hasEnded = !state.clip->loops && state.speed != 0 && state.time >= state.length();
        if (hasFadedOut || hasEnded) Rewind(layer);
    }
}

void Animation::Pose(const Layer& layer, float share) {
    // A step can run past the end of a clip that does not loop, and the last key is then held.
    const float phase = Clamp01(layer.state.time / layer.state.length());
    for (std::size_t i = 0; i < layer.targets.size(); ++i) {
        Transform* target = layer.targets[i];
        if (!target) continue;
        const AnimationClip::Track& track = layer.state.clip->tracks[i];
        // A track without positions leaves the transform's own position alone, and likewise for
        // rotations. `Sample` needs at least one key.
        if (!track.positions.empty()) {
            target->setLocalPosition(Blend(target->localPosition(), Sample(track.positions, phase), share));
        }
        if (!track.rotations.empty()) {
            target->setLocalRotation(Blend(target->localRotation(), Sample(track.rotations, phase), share));
        }
    }
}

}  // namespace vantrel
