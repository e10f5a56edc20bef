#pragma once

// The part of the screen that the race camera draws into, as the control schemes measure their touches against it.

#include "engine/math/Math.h"

namespace vantrel {

struct RaceViewport {
    /// Touches that begin this far up belong to the HUD's buttons.
    static constexpr float SKIP_TOP_POSITION_RATIO = 0.87f;

    /// The race camera's, or the whole screen when there is none.
    static RaceViewport Capture();

    /// Each of these takes a screen ratio.
    float Across(const Vector2& ratio) const { return (ratio.x - rect.x) / rect.width; }
    bool IsBelowButtons(const Vector2& ratio) const {
        return (ratio.y - rect.y) / rect.height < SKIP_TOP_POSITION_RATIO;
    }

    Rect rect{0, 0, 1, 1};
};

}  // namespace vantrel
