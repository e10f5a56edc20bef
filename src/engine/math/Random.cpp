/*
 * Turns 32-bit draws into floats and ints within a range, for separate generators and for a shared
 * one that starts from seed 0 on first use.
 */
#include "engine/math/Random.h"

#include <cmath>

namespace vantrel {

RandomGenerator::RandomGenerator(std::uint64_t seed) : _state(seed) {}

// The SplitMix64 generator: a counter through a mixing function, so that near seeds give unrelated sequences.
std::uint32_t RandomGenerator::Next() {
    std::uint64_t mixed = _state += 0x9E3779B97F4A7C15;
    mixed = (mixed ^ mixed >> 30) * 0xBF58476D1CE4E5B9;
    mixed = (mixed ^ mixed >> 27) * 0x94D049BB133111EB;
    return static_cast<std::uint32_t>((mixed ^ mixed >> 31) >> 32);
}

float RandomGenerator::Range(float min, float max) {
    // A float holds 24 bits exactly, so the largest draw divides to exactly 1 and gives `max`
    // itself.
    constexpr float LARGEST_DRAW = (1 << 24) - 1;
    return std::lerp(min, max, static_cast<float>(Next() >> 8) / LARGEST_DRAW);
}

int RandomGenerator::Range(int min, int max) {
    // An empty range takes no draw, so the sequence does not advance.
    if (max <= min) return min;
    // In 64 bits, because `max - min` can overflow an int. From 2 to 5 the span is 3, and a draw
    // of 2^31 gives 2 + 1 = 3.
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() * span >> 32));
}

namespace Random {

namespace {

RandomGenerator& Shared() {
    static RandomGenerator generator;
    return generator;
}

}  // namespace

void Seed(std::uint64_t seed) {
    Shared() = RandomGenerator(seed);
}

float Range(float min, float max) {
    return Shared().Range(min, max);
}

int Range(int min, int max) {
    return Shared().Range(min, max);
}

}  // namespace Random

}  // namespace vantrel
