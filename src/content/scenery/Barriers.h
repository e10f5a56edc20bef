#pragma once

// Lines both walls of a circuit, without a break, with the barriers that its look names.

namespace vantrel {

class Roadway;
class SceneryMeshes;
struct CircuitLook;

void AddBarriers(SceneryMeshes& meshes, const Roadway& roadway, const CircuitLook& look);

}  // namespace vantrel
