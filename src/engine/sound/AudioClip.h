#pragma once

#include <functional>
#include <vector>

namespace vantrel {

/// A sound whose length is known at once and whose samples are made only when a device is about to play it.
struct AudioClip {
    static constexpr int SAMPLE_RATE = 44100;

    float length = 0;  ///< seconds
    int channels = 1;  ///< 1, or 2 for a sound that has no position
    /// Gives the interleaved samples, -1..1. It may run on another thread, so it must share nothing with the game.
    std::function<std::vector<float>()> render;
};

}  // namespace vantrel
