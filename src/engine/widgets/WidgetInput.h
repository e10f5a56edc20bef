// Hands touches, the mouse and the wheel to the touch areas. Each finger belongs to the area that it went down on,
// until it moves far enough to drag the list around that area instead.
#pragma once

#include "engine/math/Math.h"

namespace vantrel {

class TouchArea;

namespace WidgetInput {

/// The engine's step, after the frame's input is known.
void Process();

/// The area that a touch at this point of `Screen` would reach, or null.
TouchArea* HitTest(const Vector2& point);
/// The same for many points in a row, when every root has just collected its order.
TouchArea* HitTestAsCollected(const Vector2& point);

}  // namespace WidgetInput

}  // namespace vantrel
