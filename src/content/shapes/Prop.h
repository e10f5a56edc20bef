#pragma once

// The builder "Prop": a small rigid model in one colour scheme, such as a helmet or a can of oil.
// Its parameters are `colors` and those of an `Assembly`.

namespace vantrel {

class GameObject;
class Node;

void BuildProp(GameObject& object, const Node& parameters);

}  // namespace vantrel
