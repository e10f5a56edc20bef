/*
 * Works out the box that touches are tested against, from the area's own size or from its widget.
 */
#include "engine/widgets/TouchArea.h"

#include "engine/assets/Fields.h"
#include "engine/widgets/Rectangles.h"
#include "engine/widgets/Widget.h"

namespace vantrel {

void TouchArea::Describe(Fields& fields) {
    fields.Add("center", center);
    fields.Add("size", size);
    fields.Add("padding", padding);
}

Rect TouchArea::localRect() const {
    // Both sides must be 0 for the widget to count.
    const Widget* widget = size == Vector2(0) ? GetComponent<Widget>() : nullptr;
    if (!widget) return RectAround(center, size + 2 * padding);
    const Rect rect = widget->localRect();
    // Here `center` is an offset from the widget's middle.
    return RectAround(rect.center() + center, rect.size() + 2 * padding);
}

}  // namespace vantrel
