#pragma once

// Smooth random fields for textures, terrain and mountains. The same place and seed always give the same value.

#include "engine/math/Math.h"

namespace vantrel::Noise {

/// -1..1, unrelated from one point of the lattice to the next.
float AtLattice(int x, int y, int seed);
/// -1..1, with about one bump in each unit square.
float Smooth(const Vector2& place, int seed);
/// The same, repeating after `period` units. `place` must not be negative.
float Tiling(const Vector2& place, const Vector2Int& period, int seed);
/// About -1..1: bumps with ever smaller bumps on them.
float Rolling(const Vector2& place, int seed);
/// 0..1: sharp crests between round valleys.
float Ridged(const Vector2& place, int seed);

}  // namespace vantrel::Noise
