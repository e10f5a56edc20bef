#pragma once

// The last step of modelling: from a shape to a mesh that can be drawn.

#include <memory>

#include "content/shapes/Shape.h"
#include "engine/graphics/Mesh.h"

namespace vantrel {

/// The mesh has the shape's vertices in their order.
std::shared_ptr<Mesh> ToMesh(const Shape& shape);

}  // namespace vantrel
