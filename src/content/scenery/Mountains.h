#pragma once

// The ranges that close a circuit's horizon.

namespace vantrel {

class CircuitLayout;
class SceneryMeshes;
struct CircuitLook;

void AddMountains(SceneryMeshes& meshes, const CircuitLayout& layout, const CircuitLook& look);

}  // namespace vantrel
