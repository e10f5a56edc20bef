/*
 * Repositions objects when the screen or a parent widget changes size. Both components recompute
 * their place on being enabled and after each frame, and write to the transform only when the
 * result differs.
 */
#include "engine/widgets/Anchor.h"

#include "engine/assets/Fields.h"
#include "engine/widgets/WidgetRoot.h"

namespace vantrel {

void Anchor::Describe(Fields& fields) {
    fields.Add("side", side);
    fields.Add("shift", _shift);  // a copy has the shifted position, so it must know the shift
}

void Anchor::Follow() {
    // Fractions of 0, 0.5 and 1 become -1, 0 and 1 margins, so a centred side never shifts.
    const Vector2 shift = (PivotFraction(side) * 2.0f - 1.0f) * WidgetRoot::margin();
    if (shift == _shift) return;
    // Adding only the difference keeps moves that other code has made.
    transform().setLocalPosition(transform().localPosition() + Vector3(shift - _shift, 0));
    _shift = shift;
}

void Attach::Describe(Fields& fields) {
    fields.Add("side", side);
    fields.Add("offset", offset);
}

void Attach::Follow() {
    const Widget* frame = transform().parent() ? transform().parent()->gameObject().GetComponent<Widget>() : nullptr;
    if (!frame) return;
    const Rect rect = frame->localRect();
    const Vector3 position(rect.min() + rect.size() * PivotFraction(side) + offset, 0);
    if (position != transform().localPosition()) transform().setLocalPosition(position);
}

}  // namespace vantrel
