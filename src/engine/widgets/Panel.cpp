/*
 * Lists the panel's fields by name and works out its clip window, whose base centre and size are
 * kept apart from the offset.
 */
#include "engine/widgets/Panel.h"

#include "engine/assets/Fields.h"
#include "engine/widgets/Rectangles.h"

namespace vantrel {

void Panel::Describe(Fields& fields) {
    fields.Add("depth", depth);
    fields.Add("alpha", alpha);
    fields.Add("clipping", clipping);
    fields.Add("clipCenter", clipCenter);
    fields.Add("clipSize", clipSize);
    fields.Add("clipOffset", clipOffset);
    fields.Add("clipSoftness", clipSoftness);
}

Rect Panel::clipRect() const {
    return RectAround(clipCenter + clipOffset, clipSize);
}

// `clipOffset` stays as it is, so a scrolled window keeps its shift.
void Panel::setBaseClipRegion(const Vector4& region) {
    clipCenter = {region.x, region.y};
    clipSize = {region.z, region.w};
}

}  // namespace vantrel
