#pragma once

// Builds the title that floats over the grid in the race's intro: the circuit's name in solid letters over an orange
// bar. It is centred on its object, with letters one metre high, and reads from the side of negative z.
//
//     build: {MapName: Circuits/Harbour}

namespace vantrel {

class GameObject;
class Node;

void BuildMapName(GameObject& object, const Node& circuitPath);

}  // namespace vantrel
