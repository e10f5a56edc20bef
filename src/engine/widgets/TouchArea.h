// A box that catches touches, and the base of every control. Only the area in front gets a touch, so a plain one
// shields what lies behind it. Without a size of its own it is the rectangle of the widget on its object. Switching
// the component off lets touches through.
#pragma once

#include "engine/scene/Component.h"

namespace vantrel {

class TouchArea : public Component {
public:
    void Describe(Fields& fields) override;

    /// In the object's own space.
    virtual Rect localRect() const;
    /// False lets touches through.
    virtual bool catchesTouches() const { return true; }

    // What `WidgetInput` tells the area. The rays run from the camera through the finger.
    virtual void OnHover(bool /*isOver*/) {}
    virtual void OnPress(const Ray&) {}
    virtual void OnDrag(const Ray&) {}
    virtual void OnRelease() {}
    /// After `OnRelease`, when the finger came up over the area that it went down on.
    virtual void OnClick() {}
    /// True keeps a drag that would otherwise scroll the list around the area.
    virtual bool keepsDrags() const { return false; }

    Vector2 center{0, 0};
    Vector2 size{0, 0};
    float padding = 0;  ///< Added on every side, to make a small control easier to hit.
};

}  // namespace vantrel
