/*
 * Synthesizes effects and engine loops as sample buffers. An effect sums the strikes of its
 * layers, each rendered by `Voice`, and then either closes the loop or fades the end. An engine
 * lays noisy pulses along whole working cycles and sends that one signal through its exhaust
 * resonances. Both normalize to `PEAK` as the last step, because the steps before it change the
 * loudness.
 */
#include "content/sound/SoundEffect.h"

#include "engine/assets/Fields.h"
#include "engine/math/Random.h"

namespace vantrel {

namespace {

constexpr float PEAK = 0.9f;
constexpr float LOOP_OVERLAP = 0.25f;  ///< seconds
constexpr float FADE_OUT_TIME = 0.02f;
constexpr float ENGINE_LOOP_TIME = 1.5f;

// Works backwards from the last sample, which gets the factor 0. Over four samples the factors,
// counted from the end, are 0, 0.25, 0.5 and 0.75. A signal shorter than the fade is faded whole,
// and an empty one skips the loop, so the index can't wrap.
void FadeOut(Signal& signal) {
    const std::size_t count = std::min(SampleCount(FADE_OUT_TIME), signal.size());
    for (std::size_t i = 0; i < count; ++i) {
        signal[signal.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(count);
    }
}

}  // namespace

void SoundEffect::Layer::Describe(Fields& fields) {
    Voice::Describe(fields);
    fields.Add("at", at);
    fields.Add("notes", notes);
    fields.Add("hold", hold);
}

void SoundEffect::Describe(Fields& fields) {
    fields.Add("seconds", seconds);
    fields.Add("loop", loop);
    fields.Add("layers", layers);
}

Signal SoundEffect::Render() const {
    // A loop is rendered longer than it plays, so that `CloseLoop` gets material past the seam: 2
    // seconds become 2.25.
    const float total = loop ? seconds + LOOP_OVERLAP : seconds;
    Signal mix(SampleCount(total));
    std::uint64_t seed = 0;
    for (const Layer& layer : layers) {
        for (std::size_t strike = 0; strike < layer.at.size(); ++strike) {
            const float note = strike < layer.notes.size() ? layer.notes[strike] : 0;
            // Each strike gets a seed of its own, so noise and the phases of detuned partials
            // differ between strikes. The seeds follow the order of layers and strikes, so a layer
            // put in front shifts those of the later ones.
            const Signal struck = layer.Render(note, layer.hold > 0 ? layer.hold : total, ++seed);
            MixInto(mix, struck, SampleCount(layer.at[strike]), 1, false);
        }
    }
    if (loop) {
        CloseLoop(mix, SampleCount(seconds));
        RemoveOffset(mix);  // low-passed noise wanders off zero
    } else {
        FadeOut(mix);
    }
    Normalize(mix, PEAK);
    return mix;
}

void EngineSound::Resonance::Describe(Fields& fields) {
    fields.Add("frequency", frequency);
    fields.Add("sharpness", sharpness);
    fields.Add("level", level);
}

void EngineSound::Describe(Fields& fields) {
    fields.Add("rpm", rpm);
    fields.Add("firings", firings);
    fields.Add("pulseTime", pulseTime);
    fields.Add("roughness", roughness);
    fields.Add("rasp", rasp);
    fields.Add("exhaust", exhaust);
    fields.Add("drive", drive);
}

// Rounds up to whole cycles so that the seam falls between two of them. At 3000 rpm a cycle is
// 0.04 s; 1.5 s would be 37.5 cycles, so the loop takes 38 and lasts 1.52 s.
float EngineSound::length() const {
    return std::ceil(ENGINE_LOOP_TIME / cycleTime()) * cycleTime();
}

Signal EngineSound::RenderPulses() const {
    constexpr float PULSE_LIFE = 8;        // pulse times
    constexpr float TIMING_SLACK = 0.01f;  // of a cycle, at full roughness

    RandomGenerator random;
    Signal pulses(SampleCount(length()));
    // After eight pulse times the envelope has dropped to about 0.001, against a peak of 0.43, so
    // cutting the pulse there leaves no audible step.
    Signal pulse(SampleCount(pulseTime * PULSE_LIFE));
    // Rounded, not truncated, because the division may land a hair below the whole number and
    // would then lose the last cycle.
    for (int cycle = 0; cycle < std::lround(length() / cycleTime()); ++cycle) {
        for (const Vector2& firing : firings) {
            for (std::size_t i = 0; i < pulse.size(); ++i) {
                const float age = static_cast<float>(i) * SAMPLE_TIME / pulseTime;
                pulse[i] = std::sqrt(age) * std::exp(-age) * (1 + rasp * random.Range(-3.0f, 3.0f));
            }
            // The slack only delays a firing, so the start of the first cycle can't fall below
            // zero as long as `firing.x` and `roughness` don't.
            const float start = static_cast<float>(cycle) + firing.x + TIMING_SLACK * random.Range(0.0f, roughness);
            const float strength = firing.y * (1 + random.Range(-roughness, roughness));
            MixInto(pulses, pulse, SampleCount(start * cycleTime()), strength, true);
        }
    }
    return pulses;
}

Signal EngineSound::Render() const {
    constexpr float RUMBLE_LIMIT = 35;  // hertz
    constexpr float HISS_LIMIT = 5000;

    const Signal pulses = RenderPulses();
    Signal mix(pulses.size());
    for (const Resonance& pipe : exhaust) {
        // The resonances work side by side: each filters the same pulses and adds its share, so
        // their order doesn't shape the sound.
        MixInto(mix, FilterLoop(pulses, {Filter::Pass::Band, pipe.frequency, pipe.sharpness}), 0, pipe.level, false);
    }
    // Levelled before the saturation so that `drive` bites equally whatever the number and levels
    // of the resonances.
    Normalize(mix, 1);
    Saturate(mix, drive);
    mix = FilterLoop(FilterLoop(mix, {Filter::Pass::High, RUMBLE_LIMIT, 0.7f}), {Filter::Pass::Low, HISS_LIMIT, 0.7f});
    Normalize(mix, PEAK);
    return mix;
}

}  // namespace vantrel
