/*
 * Follows the target by a stored offset in AfterFrame, while OnDrawGizmos computes that offset
 * from the light's direction.
 */
#include "foundation/tools/LensFlareHelper.h"

#include "engine/assets/Fields.h"
#include "foundation/tools/TransformTool.h"

namespace vantrel {

void LensFlareHelper::Describe(Fields& fields) {
    fields.Optional("target", target);
    fields.Add("offset", offset);
    fields.Optional("updateLight", updateLight);
    fields.Add("updateDistance", updateDistance);
    fields.Add("updateHeight", updateHeight);
    fields.Add("update", update);
}

void LensFlareHelper::AfterFrame() {
    if (target) transform().setLocalPosition(target->localPosition() + offset);
}

void LensFlareHelper::OnDrawGizmos() {
    if (!update || !target || !updateLight) return;
    // Cleared at once, so each request is worked out a single time.
    update = false;

    Transform& flare = transform();
    flare.setLocalPosition(target->localPosition());
    // Facing against the light's direction makes the forward move below lead toward the light.
    flare.setForward(-updateLight->forward());
    flare.Translate({0, 0, updateDistance});
    flare.setUp({0, 1, 0});
    // Replaces the height that the move gave: with the light 60 degrees up and a distance of 30,
    // the flare ends 15 away horizontally and `updateHeight` above the target.
    TransformTool::LocalPositionY(flare, target->localPosition().y + updateHeight);
    offset = flare.localPosition() - target->localPosition();
}

}  // namespace vantrel
