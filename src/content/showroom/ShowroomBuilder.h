#pragma once

// The builders of the rooms behind the menus. docs/content.md explains their parameters.

#include <functional>
#include <vector>

namespace vantrel {

class GameObject;
class Node;

namespace ShowroomBuilder {

/// "Showroom": a room with all its light baked in, on a polished floor at y = 0. The last few rooms are kept, so that
/// a scene that comes back, or a room prepared ahead, is only put together.
void BuildRoom(GameObject& object, const Node& parameters);
/// Builds the room of these parameters in a few pieces of some milliseconds each, and keeps it for `BuildRoom`.
std::vector<std::function<void()>> PrepareRoom(const Node& parameters);

/// "Fixture": one fixture in glossy paint, which the scene's own light falls on.
void BuildFixture(GameObject& object, const Node& parameters);

}  // namespace ShowroomBuilder

}  // namespace vantrel
