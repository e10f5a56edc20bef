#pragma once

// The forms of a scenery model's parts: white, about the origin, and mapped for their surface.

#include "content/scenery/SceneryModel.h"

namespace vantrel::PartShapes {

/// All of the part but the ends of a box that has a surface for them.
Shape Body(const SceneryModel::Part& part);
Shape Ends(const SceneryModel::Part& box);

}  // namespace vantrel::PartShapes
