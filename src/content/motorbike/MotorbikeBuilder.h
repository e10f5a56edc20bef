#pragma once

// Makes the templates "Prefab/Motorbike/MODEL N" from the designs in "Models/Motorbikes/": the named parts of
// "Prefab/Motorbike/Rig" are moved to their places on the design and given its meshes in colour scheme N.

#include <optional>
#include <string>

namespace vantrel {

class GameObject;
class Node;

namespace MotorbikeBuilder {

inline constexpr const char* TEMPLATES = "Prefab/Motorbike/";
inline constexpr const char* DESIGNS = "Models/Motorbikes/";

/// The YAML text of the template at a resource path, if there is such a model and colour.
std::optional<std::string> TemplateText(const std::string& path);

/// The builder "Motorbike", whose parameters are `design`, a resource path, and `color`, from 1.
void Build(GameObject& object, const Node& parameters);

/// Builds the design at a resource path in its first colour, and throws `AssetError` when it is faulty.
void Check(const std::string& designPath);

}  // namespace MotorbikeBuilder

}  // namespace vantrel
