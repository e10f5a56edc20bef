#pragma once

// The shadows that the scenery casts on the road, and the pools of light under its lamps. They are baked into a
// picture for each stretch, and laid over just those parts of the road that have any.

namespace vantrel {

class GameObject;
class Roadway;
class SceneryMeshes;
class ShadowCasters;
struct CircuitLook;

void AddRoadShade(GameObject& parent, const Roadway& roadway, const CircuitLook& look, const SceneryMeshes& meshes,
                  const ShadowCasters& casters);

}  // namespace vantrel
