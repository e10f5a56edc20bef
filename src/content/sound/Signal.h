#pragma once

// Samples at the clips' rate, and the operations that all sounds share.

#include <cmath>
#include <vector>

#include "engine/sound/AudioClip.h"

namespace vantrel {

using Signal = std::vector<float>;

inline constexpr float SAMPLE_TIME = 1.0f / AudioClip::SAMPLE_RATE;

inline std::size_t SampleCount(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * AudioClip::SAMPLE_RATE));
}

/// A resonant two-pole filter that stays stable while its cutoff moves.
class Filter {
public:
    enum class Pass { All, Low, Band, High };

    /// `resonance` is the quality factor: 0.7 has no peak.
    Filter(Pass pass, float cutoff, float resonance) : _pass(pass), _damping(1 / resonance) { setCutoff(cutoff); }

    void setCutoff(float hertz);
    float Process(float input);

private:
    Pass _pass;
    float _damping;
    float _gain = 0;
    float _bandState = 0;
    float _lowState = 0;
};

/// Filters a loop so that its end still meets its start.
Signal FilterLoop(const Signal& loop, Filter filter);

/// Adds `part` from the sample `start` on. What passes the end goes on at the start, or is dropped.
void MixInto(Signal& mix, const Signal& part, std::size_t start, float level, bool wraps);

/// Makes a loop of `length` samples by fading what lies beyond into the start.
void CloseLoop(Signal& signal, std::size_t length);

/// Takes away the mean, which in a loop is what a filter against offset would take away.
void RemoveOffset(Signal& signal);

/// Scales the signal so that its largest sample is `peak`.
void Normalize(Signal& signal, float peak);

/// Rounds the peaks off, the more the larger `drive` is; 0 changes nothing.
void Saturate(Signal& signal, float drive);

}  // namespace vantrel
