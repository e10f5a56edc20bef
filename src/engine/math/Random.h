#pragma once

#include <cstdint>

namespace vantrel {

/// A small generator whose sequence depends on its seed alone. Content builders keep their own, so that what they
/// make never depends on, or disturbs, the game's draws.
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint64_t seed = 0);

    std::uint32_t Next();
    /// Uniform, with both ends possible.
    float Range(float min, float max);
    /// Uniform, with `max` excluded; `min` when the range is empty.
    int Range(int min, int max);

private:
    std::uint64_t _state;
};

/// The game's one shared generator. The host seeds it.
namespace Random {
void Seed(std::uint64_t seed);
float Range(float min, float max);
int Range(int min, int max);
}  // namespace Random

}  // namespace vantrel
