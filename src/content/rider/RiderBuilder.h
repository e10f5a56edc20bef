#pragma once

// The builder "Rider": the rider's model, with its bones, skin, clips and helmet mount, below the object.

namespace vantrel {

class GameObject;
class Node;
class RiderModel;
class Skeleton;

void BuildRider(GameObject& object, const Node& parameters);

/// Sets the model's bones.
void ApplyPose(const Skeleton& pose, RiderModel& model);

}  // namespace vantrel
