/*
 * Eases the lobby's camera toward stored targets and chooses which cameras and blurs draw the
 * picture. Aim only stores targets; EveryFrame then moves the rig and the field of view part of
 * the way, while UpdateNow copies them across at once. The rig itself turns these values and the
 * finger's into a pose. Initialize and setBlurEnable both switch cameras through UseCameras, which
 * keeps masks and blurs in step.
 */
#include "screens/lobby/showroom/LobbyCameraEffect.h"

#include "data/GameSetting.h"
#include "engine/assets/Fields.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/ImageEffects.h"
#include "engine/graphics/RenderSettings.h"
#include "engine/widgets/WidgetRoot.h"
#include "foundation/tools/CTime.h"
#include "foundation/tools/SingleTool.h"
#include "foundation/tools/Vector3Tool.h"

namespace vantrel {
namespace {

/// Metres, by graphics level.
constexpr std::array FAR_CLIP_PLANES = {750.0f, 750.0f, 1000.0f, 1500.0f};

bool HasEffects() {
    return GameSetting::instance().graphics >= GameSetting::Graphics::Medium;
}

}  // namespace

// The visible height grows with the tangent of half the angle, so that tangent is scaled rather
// than the angle. With a margin of a tenth of the layout's height, growth is 1.2 and 40 degrees
// become about 47.2.
float LobbyCameraEffect::FitToScreen(float fieldOfView) {
    const float growth = 1 + 2 * WidgetRoot::margin().y / WidgetRoot::LAYOUT_SIZE.y;
    // Without a vertical margin the angle is returned as it is.
    if (growth <= 1) return fieldOfView;
    return 2 * std::atan(std::tan(fieldOfView / 2 * DEGREES_TO_RADIANS) * growth) * RADIANS_TO_DEGREES;
}

void LobbyCameraEffect::Describe(Fields& fields) {
    fields.Add("FOV_FOLLOW", FOV_FOLLOW);
    fields.Add("POSITION_FOLLOW", POSITION_FOLLOW);
    fields.Add("ROTATION_FOLLOW", ROTATION_FOLLOW);
    fields.Add("backgroundCamera", backgroundCamera);
    fields.Optional("actorCamera", actorCamera);
    fields.Add("backgruondOnlyLayerMask", backgruondOnlyLayerMask);
    fields.Add("allLayerMask", allLayerMask);
    fields.Add("autoTouchRotationZoom", autoTouchRotationZoom);
    fields.Add("flareLayer", flareLayer);
    fields.Add("fastBloom", fastBloom);
    fields.Optional("actorBackgroundBlur", actorBackgroundBlur);
    fields.Optional("allBlur", allBlur);
    fields.Add("fieldOfView", fieldOfView);
    fields.Add("basePosition", basePosition);
    fields.Add("baseRotation", baseRotation);
    fields.Add("beginRotationAngle", beginRotationAngle);
    fields.Add("noneRotationXZoom", noneRotationXZoom);
}

void LobbyCameraEffect::Created() {
    _instance = this;
    Initialize();
}

void LobbyCameraEffect::Initialize() {
    const auto level = static_cast<std::size_t>(GameSetting::instance().graphics);
    // Below the medium level this leaves a single camera that draws all layers, without any blur.
    UseCameras(HasEffects(), false);
    // FAR_CLIP_PLANES needs an entry for each graphics level, since at() throws for an index
    // beyond its end.
    GetComponent<Camera>()->farClipPlane = FAR_CLIP_PLANES.at(level);
    flareLayer->setEnabled(HasEffects());
    fastBloom->setEnabled(HasEffects());
    RenderSettings::setFog(true);
}

bool LobbyCameraEffect::blurEnable() const {
    // This reports the background's blur alone. UseCameras turns that off while the whole picture
    // is blurred, so after setBlurEnable(true) the answer is false.
    return actorBackgroundBlur && actorBackgroundBlur->enabled();
}

void LobbyCameraEffect::setBlurEnable(bool value) {
    // Without the check, passing false at a low level would switch on the second camera and the
    // background's blur.
    if (HasEffects()) UseCameras(!value, value);
}

void LobbyCameraEffect::UseCameras(bool separateActors, bool blurAll) const {
    // Without a second camera the blurs may be null too, so nothing below may run.
    if (!actorCamera) return;
    // The mask and the second camera have to change together, or the motorbike would be drawn
    // twice or not at all.
    backgroundCamera->cullingMask = separateActors ? backgruondOnlyLayerMask : allLayerMask;
    actorCamera->setEnabled(separateActors);
    actorBackgroundBlur->setEnabled(separateActors);
    allBlur->setEnabled(blurAll);
}

void LobbyCameraEffect::SetFieldOfView(float value) const {
    backgroundCamera->fieldOfView = value;
    // Both cameras draw parts of one picture, which line up only at the same angle.
    if (actorCamera) actorCamera->fieldOfView = value;
}

void LobbyCameraEffect::Aim(float angleOfView, const Vector3& position, const Vector3& rotation, float beginAngle) {
    fieldOfView = angleOfView;
    basePosition = position;
    baseRotation = rotation;
    beginRotationAngle = beginAngle;
}

// The finger's tilt and zoom are left alone here; only EveryFrame eases them back.
void LobbyCameraEffect::UpdateNow() {
    SetFieldOfView(FitToScreen(fieldOfView));
    autoTouchRotationZoom->basePosition = basePosition;
    autoTouchRotationZoom->baseRotation = baseRotation;
    autoTouchRotationZoom->beginRotationAngle = beginRotationAngle;
}

void LobbyCameraEffect::EveryFrame() {
    const float deltaTime = CTime::deltaTime();
    // At 60 frames a second this is 6 / 60 = 0.1, a tenth of the remaining way: from 0 toward 10
    // the value goes to 1, then 1.9. The steps shrink as the target comes closer.
    const float positionStep = POSITION_FOLLOW * deltaTime;
    const float rotationStep = ROTATION_FOLLOW * deltaTime;
    AutoTouchRotationZoom& rig = *autoTouchRotationZoom;

    // The camera holds an angle already fitted to the screen, so the target is fitted before the
    // two are mixed.
    SetFieldOfView(SingleTool::Lerp(backgroundCamera->fieldOfView, FitToScreen(fieldOfView), FOV_FOLLOW * deltaTime));
    rig.basePosition = Vector3Tool::Lerp(rig.basePosition, basePosition, positionStep);
    rig.baseRotation = Vector3Tool::Lerp(rig.baseRotation, baseRotation, rotationStep);
    rig.beginRotationAngle = SingleTool::Lerp(rig.beginRotationAngle, beginRotationAngle, rotationStep);
    // Only the tilt and the zoom spring back. The finger's turn, touchRotation.y, stays where it
    // was left.
    if (!noneRotationXZoom) return;
    rig.touchRotation.x = SingleTool::Lerp(rig.touchRotation.x, 0, rotationStep);
    rig.touchZoomRatio = SingleTool::Lerp(rig.touchZoomRatio, 0, positionStep);
}

}  // namespace vantrel
