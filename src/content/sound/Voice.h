#pragma once

#include "content/sound/Signal.h"
#include "engine/math/Math.h"

namespace vantrel {

class Fields;

/// One oscillator through a filter and an envelope: a layer of an effect or of an instrument. Times are seconds.
struct Voice {
    enum class Wave { Sine, Triangle, Saw, Square, Noise, Crackle };

    Wave wave = Wave::Sine;
    float frequency = 440;  ///< hertz at the note 0; for a crackle, its grains a second
    /// Copies of the oscillator, each as [factor on the frequency, level]: a bell's partials, or a detuned choir.
    std::vector<Vector2> partials{{1, 1}};
    float bend = 1;  ///< the factor on the frequency at the start, which slides to 1
    float bendTime = 0.05f;
    Vector2 vibrato;  ///< [hertz, share of the frequency]
    Vector2 tremolo;  ///< [hertz, share of the level]

    Filter::Pass filter = Filter::Pass::All;
    float cutoff = 1000;  ///< hertz
    float sweep = 1;      ///< the factor on the cutoff at the start, which slides to 1
    float sweepTime = 0.1f;
    float resonance = 0.7f;

    float attack = 0.002f;
    float decay = 0.2f;  ///< in this time the level comes two thirds of the way down to `sustain`
    float sustain = 0;
    float release = 0.05f;  ///< after the note's end
    float drive = 0;
    float level = 1;

    void Describe(Fields& fields);

    /// A note `semitones` above the voice's own, held for `duration`, with its release.
    Signal Render(float semitones, float duration, std::uint64_t seed) const;

private:
    Signal Oscillate(float hertz, std::size_t count, std::uint64_t seed) const;
    void Shape(Signal& signal, float duration) const;
};

}  // namespace vantrel
