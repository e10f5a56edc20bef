// The mesh and material of one widget, kept from frame to frame and rebuilt only when the widget changes.
#pragma once

#include "engine/graphics/Material.h"
#include "engine/graphics/Mesh.h"
#include "engine/widgets/Widget.h"

namespace vantrel {

struct Widget::Drawing {
    /// `shape` moved into the space of a clipping panel, where the clip is an upright rectangle.
    const Mesh& Placed(const Matrix4& localToPanel);

    Mesh shape;  ///< In the widget's own space. Its first vertex belongs on a pixel's corner.
    Material material = *Material::Flat();
    Rect rect;  ///< What `shape` was built for.
    float pixelsPerUnit = 0;

    Mesh placed;
    std::optional<Matrix4> placement;
};

}  // namespace vantrel
