#pragma once

// Builds all of a circuit that a race feels, and nothing that it sees: ground, walls, road edges, track data, grid
// and finish line, with the race's manager wired to them. The object must stand at the origin and bear the map's name.
//
//     Harbour:
//       build: {Circuit: Circuits/Harbour}

#include "engine/math/Math.h"

namespace vantrel {

class CircuitLayout;
class GameObject;
class Node;

namespace CircuitBuilder {

void Build(GameObject& map, const Node& circuitPath);

/// The part of the world that the mini map's picture shows, with x to the right and z upward.
Bounds MiniMapArea(const CircuitLayout& layout);
/// The picture's size on the HUD, where it is centred on the mini map's root.
Vector2 MiniMapSize(const CircuitLayout& layout);

}  // namespace CircuitBuilder
}  // namespace vantrel
