#pragma once

// What is painted or left on the asphalt: edge and lane lines, the finish line, the grid, and the marks of hard
// braking.

namespace vantrel {

class Roadway;
class SceneryMeshes;
struct CircuitLook;

void AddRoadPaint(SceneryMeshes& meshes, const Roadway& roadway, const CircuitLook& look);

}  // namespace vantrel
