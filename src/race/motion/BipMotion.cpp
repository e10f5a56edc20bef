/*
 * Registers the pose data of a motion by key, from motion to frame to bone, and rebuilds a bone's
 * quaternion when new Euler angles are set.
 */
#include "race/motion/BipMotion.h"

#include "engine/assets/Fields.h"

namespace vantrel {

BipData::BipData(const Vector3& localPosition, const Quaternion& localRotation)
    : position(localPosition), rotation(localRotation), _eulerAngles(vantrel::EulerAngles(localRotation)) {}

void BipData::Describe(Fields& fields) {
    fields.Add("position", position);
    fields.Add("rotation", rotation);
    fields.Add("eulerAngles", _eulerAngles);
}

void BipData::setEulerAngles(const Vector3& degrees) {
    // The test is against the stored angles, not against `rotation`, so nearly equal angles leave
    // the quaternion as it is.
    if (NearlyEqual(degrees, _eulerAngles)) return;
    _eulerAngles = degrees;
    rotation = Euler(degrees);
}

void BipFrame::Describe(Fields& fields) {
    fields.Add("bipDatas", bipDatas);
}

void BipMotion::Describe(Fields& fields) {
    fields.Add("name", name);
    fields.Add("bipFrames", bipFrames);
}

}  // namespace vantrel
