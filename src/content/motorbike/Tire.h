#pragma once

// The builder "Tire": a wheel to be pictured, whose own renderer has the material that motorbikes take for their tires.
// Its parameters are the `name` and `color` on the sidewall, and `grooves` that repeat `count` times in half a turn.

namespace vantrel {

class GameObject;
class Node;

void BuildTire(GameObject& object, const Node& parameters);

}  // namespace vantrel
