// A showroom's tab buttons, sliding panels and camera views. The race selection uses the panels too.
#include "screens/lobby/showroom/UI_Showroom.h"

#include "engine/assets/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Toggle.h"
#include "foundation/tools/CTime.h"
#include "foundation/tools/Vector3Tool.h"
#include "foundation/ui/UIScrollViewHelper.h"
#include "screens/lobby/showroom/LobbyCameraEffect.h"

namespace vantrel {
namespace {

/// A slide ends this many widget units from its target.
constexpr float SNAP_DISTANCE = 1;

}  // namespace

void UI_Showroom::Bottom::Describe(Fields& fields) {
    fields.Optional("transform", transform);
    fields.Optional("uiToggle", uiToggle);
    fields.Optional("newBadge", newBadge);
    fields.Optional("label", label);
    fields.Add("hidePositionOffset", hidePositionOffset);
}

void UI_Showroom::Inside::Describe(Fields& fields) {
    fields.Add("transform", transform);
    fields.Optional("uiScrollViewHelper", uiScrollViewHelper);
    fields.Add("hidePositionOffset", hidePositionOffset);
}

// Captures the two places from where the object stands now, so it belongs before any `setShow` and
// while the panel is still at its shown place. `_visible` follows the object's own active flag,
// which lets `EndUpdate` switch off a panel that the scene left active.
void UI_Showroom::Inside::Initialize(bool show) {
    _showPosition = transform->localPosition();
    _hidePosition = _showPosition + hidePositionOffset;
    _visible = transform->gameObject().activeSelf();
    setShow(show);
    EndUpdate();
}

void UI_Showroom::Inside::setShow(bool show) {
    _show = show;
    // Hiding merely turns the target. The panel stays active until `EndUpdate`, or its slide out
    // could not be seen.
    _targetPosition = show ? _showPosition : _hidePosition;
    if (!show) return;
    _visible = true;
    transform->gameObject().SetActive(true);
}

void UI_Showroom::Inside::Update() {
    const Vector3 position = transform->localPosition();
    if (glm::distance(position, _targetPosition) <= SNAP_DISTANCE) return EndUpdate();
    // The step is a share of the distance left, so the slide slows towards its end: a frame of
    // 0.015 s takes a quarter, and 100 units become 75. `SNAP_DISTANCE` ends what would otherwise
    // only creep closer.
    const float step = CTime::deltaTime() / UI_FADE_POSITION_TIME;
    transform->setLocalPosition(Vector3Tool::Lerp(position, _targetPosition, step));
}

void UI_Showroom::Inside::EndUpdate() {
    // A resting panel comes here on every frame, so its transform is written only when it is off
    // the target.
    if (!NearlyEqual(transform->localPosition(), _targetPosition)) transform->setLocalPosition(_targetPosition);
    if (!_visible || _show) return;
    _visible = false;
    transform->gameObject().SetActive(false);
}

void UI_Showroom::CameraEffect::Describe(Fields& fields) {
    fields.Add("cameraFieldOfView", cameraFieldOfView);
    fields.Add("cameraBasePosition", cameraBasePosition);
    fields.Add("cameraBaseRotation", cameraBaseRotation);
    fields.Add("cameraBeginRotationAngle", cameraBeginRotationAngle);
    fields.Add("cameratouchZoomPositionOffset", cameratouchZoomPositionOffset);
    fields.Add("touchRotationAreaX", touchRotationAreaX);
}

void UI_Showroom::CameraEffect::Update() const {
    LobbyCameraEffect& camera = *LobbyCameraEffect::instance();
    camera.Aim(cameraFieldOfView, cameraBasePosition, cameraBaseRotation, cameraBeginRotationAngle);
    // All three coordinates are replaced, not just x.
    camera.touchRotationArea().setLocalPosition(touchRotationAreaX);
    camera.setTouchZoomPositionOffset(cameratouchZoomPositionOffset);
}

}  // namespace vantrel
