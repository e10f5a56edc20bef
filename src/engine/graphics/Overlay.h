// The immediate-mode overlay: labels and buttons drawn over every camera, for one frame, from a component's
// `DrawOverlay`. Rectangles are pixels of `Screen` from its top left corner.
#pragma once

#include <optional>
#include <string>

#include "engine/graphics/FramePlan.h"

namespace vantrel::Overlay {

struct Style {
    Color contentColor{1, 1, 1, 1};
    int labelFontSize = 14;  ///< Pixels.
    int buttonFontSize = 14;
    bool labelIsSubtitle = false;  ///< A label wraps, and stands centred on the bottom of its rectangle.
};

/// Holds for the calls that follow, until the frame ends.
Style& style();

void Label(const Rect& rect, const std::string& text);
/// True in the frame in which a touch that began inside ends inside.
bool Button(const Rect& rect, const std::string& text);

/// Forgets the last frame's labels and buttons. The frame loop calls it before the `DrawOverlay` callbacks.
void BeginFrame();
/// The view that draws this frame's labels and buttons, when there are any.
std::optional<ViewPlan> PlanView();

}  // namespace vantrel::Overlay
