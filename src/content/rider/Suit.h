#pragma once

// The builder "Suit": a renderer whose material dresses the rider. Its parameters are `colors`, a race `number` and a
// `pattern` of patches, which lies between the main colour and the trim that all suits share.

namespace vantrel {

class GameObject;
class Node;

void BuildSuit(GameObject& object, const Node& parameters);

}  // namespace vantrel
