/*
 * Filters, mixes and levels runs of samples, changing them in place except in FilterLoop, which
 * returns a copy. Loops get special care: filtering, mixing and fading each have a way to carry
 * sound across the seam.
 */
#include "content/sound/Signal.h"

#include "engine/math/Math.h"

namespace vantrel {

void Filter::setCutoff(float hertz) {
    // The tangent grows without bound towards half the sample rate, so the cutoff stops short of
    // it.
    constexpr float HIGHEST = 0.45f * AudioClip::SAMPLE_RATE;
    _gain = std::tan(PI * std::min(hertz, HIGHEST) * SAMPLE_TIME);
}

// A state-variable filter with trapezoidal integrators.
float Filter::Process(float input) {
    if (_pass == Pass::All) return input;
    // Solves the feedback within the current sample, so high must come first, then band, then low,
    // and the states last.
    const float high = (input - (_damping + _gain) * _bandState - _lowState) / (1 + _gain * (_damping + _gain));
    const float band = _gain * high + _bandState;
    const float low = _gain * band + _lowState;
    _bandState = band + _gain * high;
    _lowState = low + _gain * band;
    return _pass == Pass::Low ? low : _pass == Pass::Band ? band * _damping : high;
}

Signal FilterLoop(const Signal& loop, Filter filter) {
    // The first round only brings the filter into the state that it has at the seam.
    for (const float sample : loop) filter.Process(sample);
    Signal filtered = loop;
    for (float& sample : filtered) sample = filter.Process(sample);
    return filtered;
}

void MixInto(Signal& mix, const Signal& part, std::size_t start, float level, bool wraps) {
    // An empty mix would make the remainder below divide by zero.
    if (mix.empty()) return;
    // In runs without a test in them, which the compiler turns into vector arithmetic: the songs mix a great deal.
    std::size_t at = wraps ? start % mix.size() : start;
    for (std::size_t done = 0; done < part.size() && at < mix.size(); at = 0) {
        // With wrapping, 5 samples from position 8 of a 10 sample mix go in as runs of 2 and 3. A
        // part longer than the mix goes round repeatedly.
        const std::size_t count = std::min(part.size() - done, mix.size() - at);
        float* out = mix.data() + at;
        const float* in = part.data() + done;
        for (std::size_t i = 0; i < count; ++i) out[i] += in[i] * level;
        done += count;
        if (!wraps) return;
    }
}

void CloseLoop(Signal& signal, std::size_t length) {
    // The signal must hold at least `length` samples, as the difference is unsigned.
    const std::size_t overlap = signal.size() - length;
    for (std::size_t i = 0; i < overlap; ++i) {
        const float angle = PI / 2 * static_cast<float>(i) / static_cast<float>(overlap);
        // At i = 0 this is exactly the sample that followed the loop's last one, so the seam is
        // continuous. Squared, the two weights add up to 1.
        signal[i] = signal[i] * std::sin(angle) + signal[length + i] * std::cos(angle);
    }
    signal.resize(length);
}

void RemoveOffset(Signal& signal) {
    double sum = 0;
    for (const float sample : signal) sum += sample;
    const auto mean = static_cast<float>(sum / static_cast<double>(std::max<std::size_t>(signal.size(), 1)));
    for (float& sample : signal) sample -= mean;
}

void Normalize(Signal& signal, float peak) {
    float largest = 0;
    for (const float sample : signal) largest = std::max(largest, std::abs(sample));
    // Silence stays silence, and nothing is divided by zero.
    if (largest == 0) return;
    for (float& sample : signal) sample *= peak / largest;
}

void Saturate(Signal& signal, float drive) {
    if (drive <= 0) return;
    // The result stays below 1 / drive in size, while quiet samples hardly change.
    for (float& sample : signal) sample /= std::sqrt(1 + sample * sample * drive * drive);
}

}  // namespace vantrel
