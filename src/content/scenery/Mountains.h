#pragma once

// The ranges that close a circuit's horizon. Their meshes are coarse; gullies, snow and sunlight are baked into a
// picture that is far finer.

namespace vantrel {

class CircuitLayout;
class GameObject;
struct CircuitLook;

void AddMountains(GameObject& parent, const CircuitLayout& layout, const CircuitLook& look);

}  // namespace vantrel
