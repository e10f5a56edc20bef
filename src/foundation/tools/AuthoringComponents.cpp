/*
 * Names the authored fields of the editor's components to a `Fields`, pairing each member with a
 * key of the same spelling.
 */
#include "foundation/tools/AuthoringComponents.h"

namespace vantrel {

void BillboardCapture::Describe(Fields& fields) {
    fields.Optional("camera", camera);
    fields.Add("imageWidth", imageWidth);
    fields.Add("imageHeight", imageHeight);
    fields.Add("targets", targets);
}

// The helmet and motorbike classes inherit this unchanged, so a field added here appears in both.
void ItemCaptruePreshot::Describe(Fields& fields) {
    fields.Add("resources", resources);
    fields.Add("targets", targets);
    fields.Add("savePath", savePath);
}

void MiniMapCaptruePreshot::Describe(Fields& fields) {
    fields.Add("targets", targets);
    fields.Optional("miniMapCaptureModel", miniMapCaptureModel);
    fields.Add("miniMapCaptrueMaterial", miniMapCaptrueMaterial);
    fields.Add("savePath", savePath);
}

void AnimationCurveClipboard::Describe(Fields& fields) {
    fields.Add("animationCurves", animationCurves);
}

// Describes one entry of `items`; the organizer's own `Describe` hands over only the list, so an
// entry's fields are named here.
void HierarchyOrganizer::Item::Describe(Fields& fields) {
    fields.Add("separator", separator);
    fields.Add("name", name);
    fields.Optional("target", target);
}

void HierarchyOrganizer::Describe(Fields& fields) {
    fields.Optional("target", target);
    fields.Add("items", items);
}

}  // namespace vantrel
