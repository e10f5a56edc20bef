/*
 * Turns the result of a simulation step into what is seen: lean, wheels, fork, shadow, suspension,
 * muffler and skid marks. The root carries the simulated pose, and the separately placed render
 * part follows it with smoothing. PostProcess runs these steps after movement and probing, because
 * they read the final root position, the wheel hits and the volumes set earlier in the frame. It
 * ends by working out the value that expresses progress in the race.
 */
#include "race/motorbike/MotorbikeController.h"
#include "data/GameEnvironment.h"
#include "foundation/tools/SingleTool.h"
#include "foundation/tools/TransformHelper.h"
#include "foundation/tools/TransformTool.h"
#include "foundation/tools/Vector3Tool.h"
#include "race/RaceMath.h"
#include "race/effects/FrontRearTireSkidController.h"
#include "race/effects/TireSkidController.h"
#include "race/flow/InGameManager.h"
#include "race/motorbike/MotorbikeModel.h"
#include "race/road/RoadData.h"

namespace vantrel {
namespace {

constexpr float SUSPENSION_ROLL_FADE = 20;
constexpr float MUFFLER_WAVE_BASE_AMPLITUDE = 0.1f;
constexpr float MUFFLER_WAVE_AMPLITUDE_BY_RPM = 0.12f;
constexpr float MUFFLER_WAVE_AMPLITUDE_X_TO_Y_RATIO = 0.8f;
constexpr float MUFFLER_WAVE_BASE_FREQUENCY = 9;
constexpr float MUFFLER_WAVE_FREQUENCY = 20;
constexpr float TIRE_BRAKE_SKID_RIGHT_OFFSET = 0.1f;
constexpr float TIRE_BRAKE_SKID_WIDTH = 0.03f;
// A lap outweighs the lines as long as a track has fewer than 10,000 of them, and a line outweighs
// the distance below 100.
constexpr float POSITION_VALUE_OF_A_LAP = 1'000'000;
constexpr float POSITION_VALUE_OF_A_LINE = 100;

}  // namespace

void MotorbikeController::PostProcess() {
    // Angles are brought to the range around zero before clamping. A slight nose-up pitch read as
    // 350 becomes -10, instead of being cut to the upper limit.
    Vector3 rootAngles = Vector3Tool::To180Angle(model->root->localEulerAngles());
    rootAngles.x = xLimitAngleOnEnv.Clamp(rootAngles.x);
    // Process clears the roll at the start of the step, so moving and probing happen upright; the
    // lean returns here. A lean to the right is positive, hence the minus.
    rootAngles.z = -lean.nowAngle;
    model->root->setLocalEulerAngles(rootAngles);

    SpinWheels();
    TurnFork();
    PlaceShadow(rootAngles.y);
    SuspensionHeightProcess();
    SuspensionRollProcess();
    MufflerProcess();
    LaySkidMarks();
    PlaceShownModel(rootAngles);
    UpdatePositionValue();
}

void MotorbikeController::SpinWheels() {
    if (speed.now == 0) return;
    // A locked tire slides instead of rolling: at a lock of 1 the wheels stand still while the
    // motorbike moves on.
    const float rolled = speed.now_mms * v.m_tireLockElse;
    model->frontWheel->Rotate({rolled * speedToFrontWheelRotateAngle, 0, 0});
    model->rearWheel->Rotate({rolled * speedToRearWheelRotateAngle, 0, 0});
}

// Leaning takes the steering out of the shown fork. The fork and the bars turn to the side that is steered to.
void MotorbikeController::TurnFork() {
    // A curve angle of 20 with a lean of 15 leaves 5 degrees for the fork; a lean of 30 leaves
    // none. The sign is put on afterwards, so the floor of 0 works for both sides.
    const float forkAngle = std::max(0.0f, curve.uNowAngle - lean.uNowAngle) * handle.sign;
    handle.showNow = forkAngle / handle.maxAngle;
    model->frontFork->RotateFixed(0, forkAngle, 0);
    model->handle->RotateFixed(0, handle.showNow * handle.showMaxAngle, 0);
}

// The shadow grows on the side that the motorbike leans to, and shrinks on the other.
void MotorbikeController::PlaceShadow(float yaw) {
    const Vector3& position = model->root->localPosition();
    // Rounding can take the y of a direction slightly past 1, where asin gives no number.
    const float pitch = -std::asin(std::clamp(v.g_shadowForward.y, -1.0f, 1.0f)) * RADIANS_TO_DEGREES;
    v.pt_shadow->setLocalPosition({position.x, v.g_shadowDepth, position.z});
    v.pt_shadow->setLocalEulerAngles({pitch, yaw, v.g_shadowZAngle});

    // This half shrinks only if shortShadowAddLength is negative. The floor stops it from flipping
    // over: a base of 1 with -1.5 at full lean gives 0, not -0.5.
    const float shortHalf = std::max(0.0f, v.pt_baseShadowScale.x + shortShadowAddLength * lean.uNowRatio);
    const float longHalf = v.pt_baseShadowScale.x + longShadowAddLength * lean.uNowRatio;
    const bool leansRight = lean.nowRatio >= 0;
    // The left half keeps the negative scale that mirrors it.
    TransformTool::LocalScaleX(*v.pt_leftHalfShadow, -(leansRight ? shortHalf : longHalf));
    TransformTool::LocalScaleX(*v.pt_rightHalfShadow, leansRight ? longHalf : shortHalf);
}

void MotorbikeController::SuspensionHeightProcess() {
    const float frontHeight = model->position.frontWheelBottom->position().y - v.g_v3rFrontWheel.hit.point.y;
    // The root's origin serves as the bottom of the rear wheel.
    const float rearHeight = model->root->localPosition().y - v.g_v3rRearWheel.hit.point.y;
    // The wheels drop by their distance from the road, up to the length of the suspension, and the
    // bounce from BounceWheels is added on top.
    model->frontFork->PositionFixed(0, v.r_wheelPosition - std::clamp(frontHeight, 0.0f, frontSuspensionMaxLength), 0);
    model->swingArm->PositionFixed(0, v.r_wheelPosition - std::clamp(rearHeight, 0.0f, rearSuspensionMaxLength), 0);

    float& spring = suspensionHeightCompressSpring;
    // The force compresses the spring below zero, and the compressed spring wears the force down.
    // From a force of 10, a damping of 100 and a step of 0.02, spring goes to -0.2 and the force
    // to 9.6. In the air the force waits for a wheel to touch down.
    if (wheelOnGround != NoWheel && suspensionHeightForce > 0) {
        spring -= suspensionHeightForce * v.deltaTime;
        suspensionHeightForce = std::max(0.0f, suspensionHeightForce + v.deltaTime * spring * suspensionHeightDamping);
    }
    if (spring < 0) spring = std::min(0.0f, spring + suspensionHeightSpringReturn * v.deltaTime);

    // Both values are zero or below, so max picks the shallower one and limits how far the body
    // sinks.
    const float sink = std::max(spring * suspensionHeightSpringLength, suspensionHeightDownLimit);
    if (sink == v.sh_position) return;
    v.sh_position = sink;
    model->body->PositionFixed(0, sink, 0);
}

// The body squats under acceleration and dives under braking.
void MotorbikeController::SuspensionRollProcess() {
    const float change = followSpeed.diff;
    // Negative angles lift the nose. A change of 2 with a damping of 4 and a rear maximum of 6
    // gives -3; changes beyond the damping value add nothing more.
    const float target = change > 0
                             ? -rearSuspensionMaxAngle * std::min(1.0f, RatioOf(change, rearSuspensionDamping))
                             : frontSuspensionMaxAngle * std::min(1.0f, RatioOf(-change, frontSuspensionDamping));
    suspensionAngle = SingleTool::LerpValue(suspensionAngle, target, SUSPENSION_ROLL_FADE * v.deltaTime);
    model->body->RotateFixed(suspensionAngle, 0, 0);
}

void MotorbikeController::MufflerProcess() {
    if (!model->muffler) return;
    // The pitch of the engine sound sets both the size and the pace of the shaking. At a pitch of
    // 1 the range is 0.22 sideways to 0.176 on the other axis.
    const float range = MUFFLER_WAVE_BASE_AMPLITUDE + MUFFLER_WAVE_AMPLITUDE_BY_RPM * v.m_engineAudioPitch;
    const float step = (v.m_engineAudioPitch * MUFFLER_WAVE_FREQUENCY + MUFFLER_WAVE_BASE_FREQUENCY) * v.deltaTime;
    v.mf_xPingPong.setRange(range);
    v.mf_yPingPong.setRange(range * MUFFLER_WAVE_AMPLITUDE_X_TO_Y_RATIO);
    model->muffler->setLocalEulerAngles({v.mf_xPingPong.Update(step), v.mf_yPingPong.Update(step), 0});
}

void MotorbikeController::LaySkidMarks() {
    FrontRearTireSkidController& skid = *model->frontRearTireSkid;
    v.ts_brake = tireBrakeSkidAudio.volume();
    if (v.ts_brake <= 0) {
        skid.UnactiveBrake();
        return;
    }
    skid.setBrakeRightOffset(lean.nowRatio * TIRE_BRAKE_SKID_RIGHT_OFFSET);
    skid.setBrakeWidth(TIRE_BRAKE_SKID_WIDTH * v.ts_brake);
    // With the front wheel raised, only the rear tire can leave a mark.
    if (willy.nowRatio > 0) {
        skid.rearTireBrakeSkid->AddSkid();
    } else {
        skid.AddBrake();
    }
}

// Height and pitch are eased, so that bumps of the simulation do not show as jitter.
void MotorbikeController::PlaceShownModel(const Vector3& rootAngles) {
    const auto& tuning = GameEnvironment::instance().motorbike;
    Transform& render = *model->render;

    Vector3 position = model->root->localPosition();
    position.y = SingleTool::Lerp(render.localPosition().y, position.y + lean.tireHeightOffset * lean.uNowRatio,
                                  FadeRatio(v.deltaTime, tuning.rednerPositionFadeTime));
    render.setLocalPosition(position);

    // The whole rotation is eased, but only its pitch is used below. Yaw and roll come straight
    // from the root, so steering and leaning show no delay.
    v.pt_renderRotation = QuaternionTool::Lerp(v.pt_renderRotation, model->root->localRotation(),
                                               FadeRatio(v.deltaTime, tuning.renderRotationFadeTime));
    // The raised front wheel exists only in the shown pose; the root keeps its own pitch, and
    // probing is unaffected by it.
    render.setLocalEulerAngles({EulerAngles(v.pt_renderRotation).x - willy.nowAngle, rootAngles.y, rootAngles.z});
}

void MotorbikeController::UpdatePositionValue() {
    const InGameManager* race = InGameManager::instance();
    // Without a race or road data the last positionValue stays.
    if (!race || !race->roadData) return;
    // The front tip as the probe saw it, so that the lap and the line index turn over in the same frame.
    race->roadData->GetData(v.f_v3rForward.now, roadLineIndex, roadLineForwardDirection, roadDistanceFromLine);
    positionValue = roadDistanceFromLine +
                    static_cast<float>(resultBoard.lap - resultBoard.wrongLap) * POSITION_VALUE_OF_A_LAP +
                    static_cast<float>(roadLineIndex) * POSITION_VALUE_OF_A_LINE;
}

}  // namespace vantrel
