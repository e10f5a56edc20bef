/*
 * Advances the motorbike by one frame, from controls and surface to a new position. Drive, brake
 * and resistance forces are worked out from the speed of the previous frame, then joined into a
 * new speed, which moves the root straight ahead or around a pivot. Grip found along the way
 * limits both the steering angle and the lean. The forces, angles and volumes stay in members,
 * where the later steps of the frame pick them up.
 */
#include "race/motorbike/MotorbikeController.h"
#include "data/GameEnvironment.h"
#include "foundation/tools/SingleTool.h"
#include "foundation/tools/Vector3Tool.h"
#include "race/RaceMath.h"
#include "race/effects/BrakeLightController.h"
#include "race/effects/ParticleController.h"
#include "race/motorbike/MotorbikeModel.h"

namespace vantrel {
namespace {

constexpr float CURVE_PIVOT_POINT_MAX_WIDTH = 5000;  // A wider turn is ridden as a straight line.
constexpr float MAX_MILEAGE = 9'000'000;

}  // namespace

// UpdateResistances must precede UpdateLean and the curve angle, as both use the grip it finds.
// UpdateWilly sets torqueOffset3 after the drive force is known, so that torque counts from the
// next frame.
void MotorbikeController::MoveProcess() {
    UpdateDriveForce();
    UpdateBrakeForce();
    handle.Update(v.r_roadResistance.handleResistanceOffset, v.deltaTime);
    UpdateResistances();
    UpdateLean();
    UpdateWilly();
    curve.SetNowAngle(handle.nowAngle, v.m_curveMaxAngle * handle.now);
    UpdateSpeed();

    if (CVT) {
        UpdateVariator();
    } else {
        UpdateGears();
    }
    nowRPMRatio = _turnOn ? EngineSpeed() : 0;
    if (_turnOn) UpdateEngineSounds();
    if (user) UpdateWindSound();

    UpdateTravelDirection();
    // Silenced before the early return, so a motorbike that stops in a bend does not keep
    // squealing. TurnAboutPivot raises it again.
    tireCurveSkidAudio.setVolume(0);
    if (speed.now == 0) return;
    Move();
    mileage = std::min(mileage + speed.now_mms, MAX_MILEAGE);
}

// Both forces start at zero, so every condition that fails leaves no push behind. Driving needs
// the rear wheel on the ground, reversing just one of the two.
void MotorbikeController::UpdateDriveForce() {
    accelerationForce = reverseForce = 0;
    if (!accelerationBrakeHandleEnable) return;
    if (_turnOn && (wheelOnGround & RearWheel) && fuelInjection > 0) {
        accelerationForce = TotalTorque(speed.now) * fuelInjection * clutch;
    }
    if (_reverse && wheelOnGround != NoWheel) reverseForce = reverseTorque;
}

void MotorbikeController::UpdateBrakeForce() {
    brakeForce = tireLock = 0;
    if (model->brakeLightOff) model->brakeLightOff->setActive(brakeOilPressure <= 0);
    if (model->brakeLightOn) model->brakeLightOn->setActive(brakeOilPressure > 0);

    float skid = 0;
    if (accelerationBrakeHandleEnable && brakeOilPressure > 0) {
        // Indexed by the wheel flags: none, front, rear, both. The entries depend on the numeric
        // values of those flags.
        const float shareByWheels[] = {0, frontBrakePerformanceRatio, rearBrakePerformanceRatio, 1};
        const float force = TotalBrakeTorque(speed.uNow) * brakeOilPressure * shareByWheels[wheelOnGround];
        const float surfaceLoss = v.r_roadResistance.brakeResistanceOffset;
        // The offset is the share of braking that the surface takes: 0.25 turns a force of 40 into
        // 30. Above 1 the force is 0, so it cannot turn into a push.
        brakeForce = surfaceLoss > 1 ? 0 : force - surfaceLoss * force;
        // Only pressure beyond the threshold locks the tire. With a threshold of 0.8 and a
        // remainder of 0.2, a pressure of 0.9 gives a lock of 0.5.
        tireLock = RatioOf(std::max(0.0f, brakeOilPressure - tireLockBrakeOilPressure), tireLockBrakeOilPressureElse);
        if (v.r_roadResistanceSubRoadCurb <= 0 && wheelOnGround != NoWheel && speed.uNow != 0) skid = tireLock;
    }
    // Rear tire slip takes precedence over brake skid. The volume doubles as the skid strength,
    // which the dust reads here and LaySkidMarks reads later, so changing it for sound alone also
    // changes both effects.
    tireBrakeSkidAudio.setVolume(tireSlip > 0 ? tireSlip : skid);
    model->roadSkidDust->setQuantityRatio(tireBrakeSkidAudio.volume());
    v.m_tireLockElse = 1 - tireLock;
}

void MotorbikeController::UpdateResistances() {
    if (speed.uNow == 0) {
        moveResistanceForce = angleMoveResistanceForce = curveMoveResistanceForce = 0;
        v.m_curveMaxAngle = handle.maxAngle;
        return;
    }
    const auto& tuning = GameEnvironment::instance().motorbike;
    const FlagResistance& surface = v.r_roadResistance;
    // The least resistance of a rolling motorbike is as strong as reverse, and would hold it at one frame's creep.
    const float leastForce = reverseForce > 0 ? 0 : tuning.moveResistanceMinForce;
    moveResistanceForce = std::max(speed.uNow * (tuning.moveResistance + surface.moveResistanceOffset), leastForce);

    // Nose up is a negative pitch. A pitch of -9 gives 0.1 and slows the motorbike; 9 gives -0.1
    // and pushes it downhill. The force scales with speed, so a slope does not set a standing
    // motorbike moving.
    const float climb = std::clamp(SingleTool::To180Angle(model->root->localEulerAngles().x) / -90, -1.0f, 1.0f);
    angleMoveResistanceForce = climb * speed.uNow * tuning.angleMoveResistance;

    // Loose surfaces may take all of the grip, but never steer the motorbike the other way.
    const float grip = std::max(0.0f, totalCurveResistance() + surface.curveResistanceOffset);
    // Grip fades with the square of speed. A grip of 5000 gives 0.5 at speed 100, so half of the
    // steering angle remains; at 50 it gives 2, which the cap below turns into the full angle. The
    // floor avoids dividing by almost zero.
    curveResistanceForce = grip / std::max(speed.uNow * speed.uNow, EQUALITY_TOLERANCE);
    curveMoveResistanceForce = handle.uNow * speed.uNow * (curveMoveResistance + surface.curveMoveResistanceOffset);
    v.m_curveMaxAngle = std::min(curveResistanceForce * handle.maxAngle, handle.maxAngle);
}

// A slow motorbike leans by the graph; a fast one leans less as its grip runs out.
void MotorbikeController::UpdateLean() {
    float ratio = GameEnvironment::instance().motorbike.beginLeanAngleRatioGraph.Evaluate(speed.now);
    // With a limit ratio of 2 and a resistance of 0.5, the lean is a quarter of its maximum.
    if (ratio >= 1) ratio = std::min(1.0f, RatioOf(curveResistanceForce, lean.limitAngleRatio));
    lean.targetAngle = ratio * lean.maxAngle * handle.now;
    lean.SetNowAngle(SingleTool::Lerp(lean.nowAngle, lean.targetAngle, lean.fade * v.deltaTime));
}

void MotorbikeController::UpdateSpeed() {
    // reverseTopSpeed is a floor, so it has to be negative for reverse to move the motorbike.
    float next = std::max(speed.now + (accelerationForce - reverseForce) * v.deltaTime, reverseTopSpeed);
    totalMoveResistanceForce = moveResistanceForce + angleMoveResistanceForce + curveMoveResistanceForce;
    const float loss = v.deltaTime * (totalMoveResistanceForce + brakeForce);
    // Losses pull the speed towards zero and stop there, so braking cannot start a movement the
    // other way. At speed 10 with a drive of 20, losses of 50 and a step of 0.02, next becomes
    // 10.4 and then 9.4.
    next = next >= 0 ? std::max(0.0f, next - loss) : std::min(0.0f, next + loss);

    speed.SetNow(std::min(next, speed.totalTopSub()), v.deltaTime);
    followSpeed.SetNow(speed.now, v.deltaTime);
    v.m_topSpeed = speed.totalTop();
}

// The motorbike climbs at once, but drops its nose smoothly over a crest.
void MotorbikeController::UpdateTravelDirection() {
    const Vector3& target = v.m_translateForwardTarget;
    const float fade = FadeRatio(v.deltaTime, GameEnvironment::instance().motorbike.translateVectorFadeTime);
    const float y = target.y >= translateForward.y ? target.y : SingleTool::Lerp(translateForward.y, target.y, fade);
    translateForward = {target.x, y, target.z};
}

void MotorbikeController::Move() {
    // The turning radius is the wheel base divided by the tangent of the curve angle. A base of
    // 1.5 gives 1.5 at 45 degrees and about 8.5 at 10.
    const float width = wheelBase * std::tan((90 - curve.uNowAngle) * DEGREES_TO_RADIANS);
    if (curve.uNowAngle == 0 || width <= 0 || width >= CURVE_PIVOT_POINT_MAX_WIDTH) {
        model->root->Translate(translateForward * speed.now_mms, Space::World);
    } else {
        TurnAboutPivot(width * handle.sign);
    }
}

void MotorbikeController::TurnAboutPivot(float width) {
    Transform& root = *model->root;
    const Vector3 groundRight = Normalized(glm::cross(v.m_translateUpTarget, translateForward));
    const Vector3 axis = Normalized(glm::cross(translateForward, groundRight));

    // A slipping rear tire turns the motorbike about its front wheel.
    const float slip = tireSlip + v.r_roadResistanceSubRoadCurb;
    Vector3 base = root.localPosition();
    if (slip > 0) base = Vector3Tool::Lerp(base, model->position.frontWheelBottom->position(), slip);
    // The angle is distance over radius, in degrees: 0.5 along a radius of 10 turns about 2.9. For
    // a left turn width is negative, which moves the pivot to the left and reverses the rotation,
    // so the motorbike still travels forward.
    root.RotateAround(base + groundRight * width, axis, RADIANS_TO_DEGREES / width * speed.now_mms);

    if (wheelOnGround != NoWheel && v.r_roadResistanceSubRoadCurb <= 0) {
        tireCurveSkidAudio.setVolume(curve.uLosingAngle / handle.maxAngle);
    }
}

}  // namespace vantrel
