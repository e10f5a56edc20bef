#include "content/sound/Voice.h"

#include "engine/assets/Fields.h"
#include "engine/math/Random.h"

namespace vantrel {

namespace {

/// Slow changes are worked out once in this many samples.
constexpr std::size_t CONTROL_STEP = 32;

float TimeOf(std::size_t sample) {
    return static_cast<float>(sample) * SAMPLE_TIME;
}

/// A factor that slides from `start` toward 1.
float Slide(float start, float slideTime, float time) {
    return std::pow(start, std::exp(-time / slideTime));
}

float Wobble(const Vector2& rateAndDepth, float time) {
    return 1 + rateAndDepth.y * std::sin(2 * PI * rateAndDepth.x * time);
}

/// A saw whose jump is spread over two samples, which keeps high notes free of aliasing.
float Saw(float phase, float step) {
    const float after = std::max(1 - phase / step, 0.0f);
    const float before = std::max(1 - (1 - phase) / step, 0.0f);
    return 2 * phase - 1 + after * after - before * before;
}

/// What rounding a corner takes off a ramp, at `x` samples from the corner, for a change of slope of one a sample.
float RoundedCorner(float x) {
    const float near = std::max(1 - std::abs(x), 0.0f);
    return near * near * near / 6;
}

/// A triangle whose corners are rounded over two samples, which keeps high notes free of aliasing.
float Triangle(float phase, float step) {
    const float sharp = 1 - 4 * std::abs(phase - 0.5f);
    if (step <= 0) return sharp;
    const float rounding =
        RoundedCorner(phase / step) + RoundedCorner((phase - 1) / step) - RoundedCorner((phase - 0.5f) / step);
    return sharp + 8 * step * rounding;
}

/// `phase` is 0..1, and moves by `step` a sample.
float Sample(Voice::Wave wave, float phase, float step, RandomGenerator& random) {
    switch (wave) {
        case Voice::Wave::Sine: return std::sin(2 * PI * phase);
        case Voice::Wave::Triangle: return Triangle(phase, step);
        case Voice::Wave::Saw: return Saw(phase, step);
        case Voice::Wave::Square: return Saw(phase, step) - Saw(phase + (phase < 0.5f ? 0.5f : -0.5f), step);
        case Voice::Wave::Noise: return random.Range(-1.0f, 1.0f);
        case Voice::Wave::Crackle: return random.Range(0.0f, 1.0f) < step ? random.Range(-8.0f, 8.0f) : 0;
    }
    return 0;
}

}  // namespace

void Voice::Describe(Fields& fields) {
    fields.Add("wave", wave);
    fields.Add("frequency", frequency);
    fields.Add("partials", partials);
    fields.Add("bend", bend);
    fields.Add("bendTime", bendTime);
    fields.Add("vibrato", vibrato);
    fields.Add("tremolo", tremolo);
    fields.Add("filter", filter);
    fields.Add("cutoff", cutoff);
    fields.Add("sweep", sweep);
    fields.Add("sweepTime", sweepTime);
    fields.Add("resonance", resonance);
    fields.Add("attack", attack);
    fields.Add("decay", decay);
    fields.Add("sustain", sustain);
    fields.Add("release", release);
    fields.Add("drive", drive);
    fields.Add("level", level);
}

Signal Voice::Render(float semitones, float duration, std::uint64_t seed) const {
    Signal signal = Oscillate(frequency * std::exp2(semitones / 12), SampleCount(duration + release), seed);
    Saturate(signal, drive);
    Shape(signal, duration);
    return signal;
}

Signal Voice::Oscillate(float hertz, std::size_t count, std::uint64_t seed) const {
    RandomGenerator random(seed);
    Signal signal(count);
    for (const Vector2& partial : partials) {
        // Detuned copies that began together would start with a thump.
        float phase = partials.size() > 1 ? random.Range(0.0f, 0.99f) : 0;
        float step = 0;
        for (std::size_t i = 0; i < count; ++i) {
            if (i % CONTROL_STEP == 0) {
                step = hertz * partial.x * Slide(bend, bendTime, TimeOf(i)) * Wobble(vibrato, TimeOf(i)) * SAMPLE_TIME;
            }
            signal[i] += Sample(wave, phase, step, random) * partial.y;
            phase += step;
            phase -= static_cast<float>(static_cast<int>(phase));
        }
    }
    return signal;
}

void Voice::Shape(Signal& signal, float duration) const {
    Filter tone(filter, cutoff, resonance);
    const float decayPerSample = std::exp(-SAMPLE_TIME / decay);
    float aboveSustain = 1 - sustain;
    float wobble = 1;
    for (std::size_t i = 0; i < signal.size(); ++i) {
        const float time = TimeOf(i);
        if (i % CONTROL_STEP == 0) {
            tone.setCutoff(cutoff * Slide(sweep, sweepTime, time));
            wobble = Wobble(tremolo, time);
        }
        // The floor keeps the arithmetic out of the denormal numbers, which are slow.
        if (time > attack) aboveSustain = std::max(aboveSustain * decayPerSample, 1e-6f);
        const float gate = Clamp01(time / attack) * Clamp01(1 - (time - duration) / release);
        signal[i] = tone.Process(signal[i]) * gate * (sustain + aboveSustain) * wobble * level;
    }
}

}  // namespace vantrel
