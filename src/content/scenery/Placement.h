#pragma once

// Stands a circuit's models on its land: the start gantry, the landmarks, the boards before slow bends, the rows and
// then the scatters. What comes first keeps its ground, and nothing stands on the road.

#include "engine/math/Math.h"

namespace vantrel {

class CircuitLayout;
class SceneryMeshes;
class Terrain;
struct CircuitLook;

/// Where a model that spans the road stands, stretched to its width.
Matrix4 SpanAt(const CircuitLayout& layout, float distance);

/// Throws `CircuitError` for a landmark that would stand on the road or on another.
void PlaceModels(SceneryMeshes& meshes, const CircuitLayout& layout, const CircuitLook& look, const Terrain& terrain);

}  // namespace vantrel
