// A layer of widgets. All widgets below a panel, down to the next one, are drawn together, and panels are drawn in the
// order of their depths and then of the tree. A panel can fade and clip what is below it, other panels included.
#pragma once

#include <optional>

#include "engine/scene/Component.h"

namespace vantrel {

class Panel : public Component {
public:
    /// What is left of the widgets: all of them, the part inside the clip window, or the part outside it.
    enum class Clipping { None, Inside, Outside };

    void Describe(Fields& fields) override;

    /// The clip window in the object's own space.
    Rect clipRect() const;
    /// The clip window before `clipOffset`: its centre's x and y, its width and its height.
    Vector4 baseClipRegion() const { return {clipCenter, clipSize}; }
    void setBaseClipRegion(const Vector4& region);

    /// Without one it is the depth of the panel above. The screen stack numbers the panels of its screens.
    std::optional<int> depth;
    float alpha = 1;
    Clipping clipping = Clipping::None;
    Vector2 clipCenter{0, 0};
    Vector2 clipSize{0, 0};
    Vector2 clipOffset{0, 0};    ///< Moves the clip window; a scroll view keeps it opposite to its own movement.
    Vector2 clipSoftness{0, 0};  ///< Width of the fade inside the window's edges.
};

}  // namespace vantrel
