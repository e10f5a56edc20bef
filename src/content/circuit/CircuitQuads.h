#pragma once

// A circuit's ground and walls as quads, from each section to the next. Neighbours share their corners exactly.

#include <array>
#include <vector>

#include "content/circuit/CircuitLayout.h"

namespace vantrel {

struct CircuitQuad {
    /// Clockwise as seen from the front, which is the top of the ground and the road's side of a wall.
    std::array<Vector3, 4> corners;
    int section = 0;  ///< Where it begins.
    RoadType surface = RoadType::None;
};

namespace CircuitQuads {

/// Metres that the verge reaches beyond a wall, so that no wheel ever finds nothing under it.
inline constexpr float APRON_WIDTH = 3;

/// Road, kerbs and verges.
std::vector<CircuitQuad> Ground(const CircuitLayout& layout);
/// Both walls, from `bottom` to `top` metres above the road.
std::vector<CircuitQuad> Walls(const CircuitLayout& layout, float bottom, float top);
/// Both edges of the road, from below the circuit's lowest point to above its highest.
std::vector<CircuitQuad> RoadEdges(const CircuitLayout& layout);

}  // namespace CircuitQuads
}  // namespace vantrel
