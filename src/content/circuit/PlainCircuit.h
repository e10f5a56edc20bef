#pragma once

// Draws a circuit's ground and walls in flat colours, for trying a layout before it has any scenery.
//
//     build: {PlainCircuit: Circuits/Harbour}

namespace vantrel {

class GameObject;
class Node;

void BuildPlainCircuit(GameObject& object, const Node& circuitPath);

}  // namespace vantrel
