#pragma once

// The builders of the rooms behind the menus. docs/content.md explains their parameters.

namespace vantrel {

class GameObject;
class Node;

namespace ShowroomBuilder {

/// "Showroom": a room with all its light baked in, on a polished floor at y = 0.
void BuildRoom(GameObject& object, const Node& parameters);

/// "Fixture": one fixture in glossy paint, which the scene's own light falls on.
void BuildFixture(GameObject& object, const Node& parameters);

}  // namespace ShowroomBuilder

}  // namespace vantrel
