/*
 * Computes the pose of the race camera for each kind of view, and moves the HUD groups along with
 * it. Changed hangs the shared target on the motorbike and seeds the state that the view trails,
 * so it has to run before the first Update. Update then rebuilds the rig's pose from the target,
 * using the stage's frame time, and Close undoes the changes to the HUD. The chase views add
 * smoothing through Trail, while the fixed views keep no motion state beyond the wave.
 */
#include "race/camera/CameraViews.h"

#include "engine/assets/Fields.h"
#include "engine/graphics/Camera.h"
#include "foundation/tools/SingleTool.h"
#include "race/RaceMath.h"
#include "race/motorbike/MotorbikeController.h"
#include "race/motorbike/MotorbikeModel.h"

namespace vantrel::view {

void DefaultCamera::Describe(Fields& fields) {
    fields.Add("system", system);
    fields.Add("fieldOfView", fieldOfView);
    fields.Add("basePositionOffset", basePositionOffset);
    fields.Add("cameraWave", cameraWave);
}

// The target is shared by the views, so its whole local pose is set again here. Subtracting the
// rear wheel's z shifts it along the model: with the wheel at z -0.7 and no offset, the target
// sits at z 0.7.
void DefaultCamera::Changed(CameraStage& stage) {
    stage.camera->fieldOfView = fieldOfView;
    stage.target->SetParent(stage.motorbike->model->render);
    stage.target->setLocalRotation({});
    stage.target->setLocalPosition(basePositionOffset - Vector3(0, 0, stage.motorbike->rearWheelPosition.z));
}

// Each call moves the wave on by a frame's time, so an Update calls it once and hands the result
// on to whatever else needs it.
float DefaultCamera::Wave(const CameraStage& stage) {
    return cameraWave.Get(stage.deltaTime, stage.motorbike->speed.now);
}

// Describe is not virtual in the views, so the inherited fields are added only through this
// explicit call to the base.
void ChaseCamera::Describe(Fields& fields) {
    DefaultCamera::Describe(fields);
    fields.Add("rotationFadeTime", rotationFadeTime);
    fields.Add("speedFollow", speedFollow);
    fields.Add("leanFollow", leanFollow);
    fields.Add("baseXAngleFadeTime", baseXAngleFadeTime);
    fields.Add("depthGraph", depthGraph);
    fields.Add("leanYAngle", leanYAngle);
    fields.Add("UIActionRotationRange", UIActionRotationRange);
}

// The base must run first, because it places the target whose rotation is read here. Starting from
// the current values keeps the view from sweeping in from where it was last used. The top speed is
// read once and holds until the view is chosen again.
void ChaseCamera::Changed(CameraStage& stage) {
    DefaultCamera::Changed(stage);
    _topSpeed = stage.motorbike->speed.totalTop();
    _speed = stage.motorbike->speed.now;
    _leanRatio = stage.motorbike->lean.nowRatio;
    _rotation = stage.target->rotation();
    // Taking the bonus also zeroes it, so only the first chase view gets it; a fixed view shown
    // earlier leaves it untouched. A target pitched at -10 with a bonus of 4 starts at -6.
    _pitch = SingleTool::To180Angle(EulerAngles(_rotation).x) + std::exchange(stage.pitchBonus, 0);
}

// Shift and Scale work on the pose they find, so without this restore a second opening of a view
// would add to the first: a shift of 20 would become 40.
void ChaseCamera::Close(CameraStage& stage) {
    for (const HudGroup* group : {&stage.action, &stage.actionLeft, &stage.actionRight}) group->Restore();
}

// The position follows the target without lag; only speed, lean and rotation trail it. Callers
// move the rig on from here in its own axes, so this has to come first in an Update.
void ChaseCamera::Trail(CameraStage& stage, float fadeTime, float yawAtFullLean) {
    const float deltaTime = stage.deltaTime;
    // With a follow rate of 45 and a frame of 1/60 s, the ratio is 0.75, so three quarters of the
    // gap closes in that frame.
    _speed = SingleTool::Lerp(_speed, stage.motorbike->speed.now, speedFollow * deltaTime);
    _speedRatio = RatioOf(_speed, _topSpeed);
    _leanRatio = SingleTool::Lerp(_leanRatio, stage.motorbike->lean.nowRatio, leanFollow * deltaTime);
    _rotation = Nlerp(_rotation, stage.target->rotation(), FadeRatio(deltaTime, fadeTime));

    const Vector3 angles = EulerAngles(_rotation);
    // The pitch trails the rotation that has already been trailed, so it settles later than the
    // yaw. It is brought to a signed angle first, so that crossing level does not send it the long
    // way round.
    _pitch = SingleTool::Lerp(_pitch, SingleTool::To180Angle(angles.x), FadeRatio(deltaTime, baseXAngleFadeTime));
    stage.rig->setPosition(stage.target->position());
    stage.rig->setLocalEulerAngles({_pitch, angles.y + yawAtFullLean * _leanRatio, 0});
}

// Turn sets the angles outright, so nothing builds up over the frames. With a range of -10, a lean
// of 0.5 and a wave of 1, the group rolls to -4.
void ChaseCamera::SwayHud(const CameraStage& stage, float wave) const {
    stage.action.Turn({0, wave, wave + UIActionRotationRange * _leanRatio});
}

void ThirdPersonCamera1::Describe(Fields& fields) {
    ChaseCamera::Describe(fields);
    fields.Add("rotationFadeTimeReductionBySpeedRatio", rotationFadeTimeReductionBySpeedRatio);
    fields.Add("actionAngle", actionAngle);
    fields.Add("depth", depth);
    fields.Add("depthRatio", depthRatio);
    fields.Add("height", height);
    fields.Add("heightRatio", heightRatio);
    fields.Add("willyHeight", willyHeight);
    fields.Add("positionOffset", positionOffset);
    fields.Add("UIActionPosition", UIActionPosition);
    fields.Add("UIActionScaleRatio", UIActionScaleRatio);
}

void ThirdPersonCamera1::Changed(CameraStage& stage) {
    ChaseCamera::Changed(stage);
    stage.action.Place(UIActionPosition);
    stage.actionLeft.Scale(UIActionScaleRatio);
    stage.actionRight.Scale(UIActionScaleRatio);
}

void ThirdPersonCamera1::Update(CameraStage& stage) {
    const MotorbikeController& motorbike = *stage.motorbike;
    // The heading trails more tightly as the speed rises: with the default values the fade time is
    // 0.07 at rest and 0.05 at a speed of 10.
    Trail(stage, rotationFadeTime - motorbike.speed.now * rotationFadeTimeReductionBySpeedRatio, 0);

    const float pullBack = depthGraph.Evaluate(_speedRatio);
    stage.rig->Translate(
        {0, height + pullBack * heightRatio + willyHeight * motorbike.willy.nowRatio, depth + pullBack * depthRatio});
    // LookAt replaces the rotation, so it must follow the move and precede the sway below, which
    // it would otherwise wipe out.
    stage.rig->LookAt(stage.target->position());

    const float wave = Wave(stage);
    stage.rig->Rotate({0, wave + leanYAngle * _leanRatio, actionAngle * _leanRatio});
    // Moving in world space after aiming does not turn the camera, so the target may leave the
    // middle of the picture.
    stage.rig->Translate(positionOffset, Space::World);
    SwayHud(stage, wave);
}

void ThirdPersonCamera2::Describe(Fields& fields) {
    ChaseCamera::Describe(fields);
    fields.Add("actionAngle", actionAngle);
    fields.Add("actionHeight", actionHeight);
    fields.Add("heightOffset", heightOffset);
    fields.Add("xAngle", xAngle);
    fields.Add("UIActionPositionRange", UIActionPositionRange);
    fields.Add("UIActionWidthSpace", UIActionWidthSpace);
}

void ThirdPersonCamera2::Changed(CameraStage& stage) {
    ChaseCamera::Changed(stage);
    stage.actionLeft.Shift(-UIActionWidthSpace);
    stage.actionRight.Shift(UIActionWidthSpace);
}

// The yaw given to Trail comes before the move, so it swings the camera around the target; the yaw
// in Rotate comes after it and turns the camera on the spot.
void ThirdPersonCamera2::Update(CameraStage& stage) {
    Trail(stage, rotationFadeTime, actionAngle.y);
    // The lean's size is used without its sign, so both sides move the camera alike: a lean of 0.5
    // or -0.5 with a height of -0.25 lowers it by 0.125.
    stage.rig->Translate({0, heightOffset + actionHeight * std::abs(_leanRatio), depthGraph.Evaluate(_speedRatio)});

    const float wave = Wave(stage);
    stage.rig->Rotate({xAngle, wave + leanYAngle * _leanRatio, actionAngle.z * _leanRatio});
    stage.action.Place({UIActionPositionRange * _leanRatio, 0, 0});
    SwayHud(stage, wave);
}

void FixCamera::Describe(Fields& fields) {
    DefaultCamera::Describe(fields);
    fields.Add("UIActionScaleRatio", UIActionScaleRatio);
}

void FixCamera::Changed(CameraStage& stage) {
    DefaultCamera::Changed(stage);
    stage.actionLeft.Scale(UIActionScaleRatio);
    stage.actionRight.Scale(UIActionScaleRatio);
}

// The fixed views change just these two groups, so the middle one needs no restore.
void FixCamera::Close(CameraStage& stage) {
    stage.actionLeft.Restore();
    stage.actionRight.Restore();
}

// The rig is aimed before `thenMove`, which therefore slides it along its own axes without turning
// it back to the target. Position and rotation are set afresh on every call, so the wave's yaw
// does not pile up.
void FixCamera::LookAtTarget(CameraStage& stage, const Vector3& from, const Vector3& thenMove) {
    stage.rig->setPosition(stage.target->position() + from);
    stage.rig->LookAt(stage.target->position());
    stage.rig->Translate(thenMove);
    stage.rig->Rotate({0, Wave(stage), 0});
}

void ThirdPersonFixCamera1::Describe(Fields& fields) {
    FixCamera::Describe(fields);
    fields.Add("positionOffset", positionOffset);
    fields.Add("translatePositionOffset", translatePositionOffset);
}

void ThirdPersonFixCamera1::Update(CameraStage& stage) {
    LookAtTarget(stage, positionOffset, translatePositionOffset);
}

void ThirdPersonFixCamera2::Describe(Fields& fields) {
    FixCamera::Describe(fields);
    fields.Add("translatePositionOffset1", translatePositionOffset1);
    fields.Add("translatePositionOffset2", translatePositionOffset2);
}

// Turning the offset by the target's rotation carries the camera round with the model, since the
// target is its child with no rotation of its own.
void ThirdPersonFixCamera2::Update(CameraStage& stage) {
    LookAtTarget(stage, stage.target->rotation() * translatePositionOffset1, translatePositionOffset2);
}

}  // namespace vantrel::view
