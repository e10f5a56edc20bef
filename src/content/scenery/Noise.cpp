/*
 * Hashes the corners of a unit lattice into fixed values and blends them into continuous fields. A
 * single field comes from the four corners of one cell through `Between`; the layered ones add up
 * `Smooth` over several octaves, each with a seed of its own. Nothing is stored between calls.
 */
#include "content/scenery/Noise.h"

namespace vantrel::Noise {
namespace {

float Between(const Vector2Int& low, const Vector2Int& high, const Vector2& within, int seed) {
    // The ease has no slope at 0 or 1, so neighbouring cells meet without a crease.
    const Vector2 ease = within * within * (3.0f - 2.0f * within);
    const float below = glm::mix(AtLattice(low.x, low.y, seed), AtLattice(high.x, low.y, seed), ease.x);
    const float above = glm::mix(AtLattice(low.x, high.y, seed), AtLattice(high.x, high.y, seed), ease.x);
    return glm::mix(below, above, ease.y);
}

/// Twice as fine, and turned so that the lattices of two octaves never line up.
Vector2 NextOctave(const Vector2& place) {
    return {1.6f * place.x - 1.2f * place.y, 1.2f * place.x + 1.6f * place.y};
}

}  // namespace

float AtLattice(int x, int y, int seed) {
    std::uint32_t hash = static_cast<std::uint32_t>(x) * 0x9E3779B1u + static_cast<std::uint32_t>(y) * 0x85EBCA77u +
                         static_cast<std::uint32_t>(seed) * 0xC2B2AE3Du;
    hash = (hash ^ hash >> 15) * 0x2C1B3C6Du;
    hash = (hash ^ hash >> 13) * 0x297A2D39u;
    // The top 16 bits, 0 to 65535, map onto -1 to 1.
    return static_cast<float>(hash >> 16) / 32767.5f - 1;
}

float Smooth(const Vector2& place, int seed) {
    const Vector2 cell = glm::floor(place);
    return Between(Vector2Int(cell), Vector2Int(cell) + 1, place - cell, seed);
}

float Tiling(const Vector2& place, const Vector2Int& period, int seed) {
    // The cast truncates, which equals a floor from zero upward. With a period of 4, cell 3 blends
    // towards corner 0.
    const Vector2Int cell(place);
    return Between(cell % period, (cell + 1) % period, place - Vector2(cell), seed);
}

float Rolling(const Vector2& place, int seed) {
    const Vector2 finer = NextOctave(place);
    return 0.7f * Smooth(place, seed) + 0.35f * Smooth(finer, seed + 1) + 0.15f * Smooth(NextOctave(finer), seed + 2);
}

float Ridged(const Vector2& place, int seed) {
    constexpr int OCTAVES = 4;
    Vector2 at = place;
    float sum = 0;
    // The four weights add up to about 1.02, hence the clamp at the end.
    float weight = 0.56f;
    for (int octave = 0; octave < OCTAVES; ++octave) {
        const float crest = 1 - std::abs(Smooth(at, seed + octave));
        sum += weight * crest * crest;
        weight *= 0.48f;
        at = NextOctave(at);
    }
    return Clamp01(sum);
}

}  // namespace vantrel::Noise
