// Works out what one camera draws: which renderers it can see, and in what order.
#pragma once

#include <span>

#include "engine/graphics/FramePlan.h"
#include "engine/graphics/Renderer.h"

namespace vantrel {

class Camera;

/// Makes `view` the camera's view of the scene, with its effects, for a viewport of this width over height. The
/// view's lists keep their memory.
void PlanCameraView(ViewPlan& view, const Camera& camera, float aspect);

/// Adds the items of the renderers that the view's matrices show, then sorts all of its items.
void AddVisibleItems(ViewPlan& view, std::span<Renderer* const> renderers, LayerMask layers, float farClipPlane);

}  // namespace vantrel
