#pragma once

#include "engine/animation/Animation.h"

namespace vantrel::AnimationTool {

/// Holds the clip's pose at the fraction `t` of its length.
inline void Motion(Animation& animation, std::string_view animationName, float t) {
    AnimationState* state = animation.GetState(animationName);
    if (!state) return;
    state->time = state->length() * t;
    state->speed = 0;
    animation.Play(animationName);
}

}  // namespace vantrel::AnimationTool
