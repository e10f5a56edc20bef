/*
 * Lights sections by recolouring sprites, but only when the clamped value changes. The list of
 * sprites is gathered from the children in a separate authoring pass.
 */
#include "foundation/ui/UISectionSlider.h"

#include <glib.h>

#include "engine/assets/Fields.h"
#include "engine/widgets/Sprite.h"

namespace vantrel {

void UISectionSlider::Describe(Fields& fields) {
    fields.Add("sections", sections);
    fields.Add("onColor", onColor);
    fields.Add("offColor", offColor);
    fields.Add("updateSections", updateSections);
}

void UISectionSlider::setValue(int value) {
    value = std::clamp(value, 0, static_cast<int>(sections.size()));
    // The value starts at 0, so setting 0 on a new slider paints nothing.
    if (value == _value) return;
    _value = value;
    for (int i = 0; i < std::ssize(sections); ++i) sections[i]->setColor(i < value ? onColor : offColor);
}

void UISectionSlider::OnDrawGizmos() {
    // Clears the request as it reads it, so one tick gathers once.
    if (!std::exchange(updateSections, false)) return;
    sections.clear();
    for (const Transform* child : transform().children()) {
        if (Sprite* sprite = child->gameObject().GetComponent<Sprite>()) sections.emplace_back(sprite);
    }
    // Collation follows the locale, not numeric order; equal names keep the order of the children.
    std::stable_sort(sections.begin(), sections.end(), [](const Ref<Sprite>& a, const Ref<Sprite>& b) {
        return g_utf8_collate(a->name().c_str(), b->name().c_str()) < 0;
    });
}

}  // namespace vantrel
