/*
 * Draws the handle as a part of the foreground and turns presses and drags into values. The
 * handle's start runs from 0 to 1 - `_barSize`, so both ways scale by that remainder.
 */
#include "engine/widgets/ScrollBar.h"

#include "engine/assets/Fields.h"
#include "engine/widgets/Sprite.h"

namespace vantrel {

void ScrollBar::Describe(Fields& fields) {
    Slider::Describe(fields);
    fields.Add("barSize", _barSize);
}

void ScrollBar::setBarSize(float share) {
    _barSize = Clamp01(share);
    ShowValue();
}

void ScrollBar::ShowValue() {
    const float start = value() * (1 - _barSize);
    foreground().setDrawnPart(PartBetween(start, start + _barSize));
}

void ScrollBar::OnPress(const Ray& ray) {
    const float onHandle = ShareAt(ray).value_or(0) - value() * (1 - _barSize);
    // A press on the handle keeps its grip, so the handle does not jump; one beside it aims the
    // handle's middle at the finger.
    _grip = onHandle >= 0 && onHandle <= _barSize ? onHandle : _barSize / 2;
    OnDrag(ray);
}

void ScrollBar::OnDrag(const Ray& ray) {
    const auto share = ShareAt(ray);
    if (share && _barSize < 1) setValue((*share - _grip) / (1 - _barSize));
}

}  // namespace vantrel
