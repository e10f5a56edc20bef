#include "foundation/tools/TransformHelper.h"

#include "engine/assets/Fields.h"

namespace vantrel {

void TransformHelper::Describe(Fields& fields) {
    fields.Add("memoryPosition", memoryPosition);
    fields.Add("memoryRotation", memoryRotation);
}

void TransformHelper::Created() {
    SetDefaultPosition();
    SetDefaultRotation();
}

void TransformHelper::TranslateFixed(const Vector3& v) {
    DefaultPosition();
    transform().Translate(v);
}

void TransformHelper::Memory() {
    memoryPosition = transform().localPosition();
    memoryRotation = transform().localRotation();
}

void TransformPRS::Describe(Fields& fields) {
    fields.Add("position", position);
    fields.Add("rotation", rotation);
    fields.Add("scale", scale);
}

void TransformPRS::Read(const Transform& transform) {
    position = transform.localPosition();
    rotation = transform.localEulerAngles();
    scale = transform.localScale();
}

void TransformPRS::Set(Transform& transform) const {
    transform.setLocalPosition(position);
    transform.setLocalEulerAngles(rotation);
    transform.setLocalScale(scale);
}

}  // namespace vantrel
