#pragma once

// The meshes of a motorbike's effects, found under "Mesh/Effects/". Their look lies in their vertex colours.

#include <memory>
#include <string>

namespace vantrel {

class Mesh;

namespace EffectMeshes {

inline constexpr const char* PATH_PREFIX = "Mesh/Effects/";

/// "Flame" or "Half Shadow" after the prefix; null for any other path.
std::shared_ptr<Mesh> Build(const std::string& path);

}  // namespace EffectMeshes
}  // namespace vantrel
