/*
 * Registers the motorbike's set-up values by key, prepares the rigid body of its original model
 * and draws the points that the set-up refers to. The drive code in the class's other methods
 * reads these values while riding. A key is a string of its own, so renaming a member does not
 * rename its key.
 */
#include "race/motorbike/MotorbikeController.h"
#include "engine/assets/Fields.h"
#include "engine/graphics/Gizmos.h"
#include "engine/physics/Rigidbody.h"
#include "race/motorbike/MotorbikeModel.h"

namespace vantrel {

// The right leg has a second pair of values for the stop; the other limbs have one value for each
// bone.
void RiderPosition::Describe(Fields& fields) {
    fields.Add("BIP_SPINE1", BIP_SPINE1);
    fields.Add("BIP_SPINE2", BIP_SPINE2);
    fields.Add("BIP_L_UPPERARM", BIP_L_UPPERARM);
    fields.Add("BIP_L_FOREARM", BIP_L_FOREARM);
    fields.Add("BIP_R_UPPERARM", BIP_R_UPPERARM);
    fields.Add("BIP_R_FOREARM", BIP_R_FOREARM);
    fields.Add("BIP_L_THIGH", BIP_L_THIGH);
    fields.Add("BIP_L_CALF", BIP_L_CALF);
    fields.Add("BIP_R_THIGH", BIP_R_THIGH);
    fields.Add("BIP_R_CALF", BIP_R_CALF);
    fields.Add("BIP_STOP_R_THIGH", BIP_STOP_R_THIGH);
    fields.Add("BIP_STOP_R_CALF", BIP_STOP_R_CALF);
}

// Values that the drive code rewrites while riding, such as `gearPosition`, `clutch`, `gravity`
// and `wheelOnGround`, are not added here. A new set-up value has to be added by hand.
void MotorbikeController::Describe(Fields& fields) {
    fields.Add("modelOriginal", modelOriginal);
    fields.Add("bodyHeight", bodyHeight);
    fields.Add("wheelBase", wheelBase);
    fields.Add("frontWheelPosition", frontWheelPosition);
    fields.Add("rearWheelPosition", rearWheelPosition);
    fields.Add("leftBankSensorPosition", leftBankSensorPosition);
    fields.Add("rightBankSensorPosition", rightBankSensorPosition);
    fields.Add("speedToFrontWheelRotateAngle", speedToFrontWheelRotateAngle);
    fields.Add("speedToRearWheelRotateAngle", speedToRearWheelRotateAngle);
    fields.Add("shortShadowAddLength", shortShadowAddLength);
    fields.Add("longShadowAddLength", longShadowAddLength);
    fields.Add("riderPosition", riderPosition);
    fields.Add("showGizmos", showGizmos);

    // The drive structs describe only their settings: Speed adds `top` and FollowSpeed adds
    // `force`, while their running values stay out.
    fields.Add("speed", speed);
    fields.Add("followSpeed", followSpeed);
    fields.Add("torque", torque);
    fields.Add("torqueResistance", torqueResistance);
    fields.Add("reverseTorque", reverseTorque);
    fields.Add("reverseTopSpeed", reverseTopSpeed);
    fields.Add("brakeTorque", brakeTorque);
    fields.Add("brakeTorqueResistance", brakeTorqueResistance);
    fields.Add("frontBrakePerformanceRatio", frontBrakePerformanceRatio);
    fields.Add("rearBrakePerformanceRatio", rearBrakePerformanceRatio);
    fields.Add("tireLockBrakeOilPressure", tireLockBrakeOilPressure);
    fields.Add("tireLockBrakeOilPressureElse", tireLockBrakeOilPressureElse);
    fields.Add("handle", handle);
    fields.Add("lean", lean);
    fields.Add("willy", willy);
    fields.Add("curveResistance", curveResistance);
    fields.Add("curveMoveResistance", curveMoveResistance);

    fields.Add("CVT", CVT);
    // These are ratios, whereas SelectGear and EngineSpeed compare the speed with the working list
    // `v.m_changeGearSpeeds`.
    fields.Add("changeGearSpeedRatios", changeGearSpeedRatios);
    fields.Add("downGearSpeedGap", downGearSpeedGap);
    // EngineSpeed adds the else ratio to the idle ratio at the end of the first gear, so 0.2 and
    // 0.8 bring the revs exactly to the red line at 1.
    fields.Add("idleRPMRatio", idleRPMRatio);
    fields.Add("idleRPMRatioElse", idleRPMRatioElse);
    // The same sum for the higher gears, which begin at this ratio instead of at idle.
    fields.Add("begin2ToNGearRPMRatio", begin2ToNGearRPMRatio);
    fields.Add("begin2ToNGearRPMRatioElse", begin2ToNGearRPMRatioElse);

    // Both the first placement and the wheel rays of each step look for ground on these layers.
    fields.Add("groundLayerMask", groundLayerMask);
    fields.Add("forwardLayerMask", forwardLayerMask);
    fields.Add("checkLayerMask", checkLayerMask);
    fields.Add("limitLayerMask", limitLayerMask);
    // Fall multiplies this by the drop of the step to tip the motorbike over the wheel that is
    // down: 60 and a drop of 0.05 turn it by 3.
    fields.Add("gravityToAngle", gravityToAngle);
    fields.Add("xLimitAngleOnEnv", xLimitAngleOnEnv);
    fields.Add("zLimitAngleOnEnv", zLimitAngleOnEnv);

    fields.Add("suspensionHeightDamping", suspensionHeightDamping);
    fields.Add("suspensionHeightSpringLength", suspensionHeightSpringLength);
    fields.Add("suspensionHeightSpringReturn", suspensionHeightSpringReturn);
    fields.Add("suspensionHeightDownLimit", suspensionHeightDownLimit);
    fields.Add("frontSuspensionDamping", frontSuspensionDamping);
    fields.Add("frontSuspensionMaxAngle", frontSuspensionMaxAngle);
    fields.Add("frontSuspensionMaxLength", frontSuspensionMaxLength);
    fields.Add("rearSuspensionDamping", rearSuspensionDamping);
    fields.Add("rearSuspensionMaxAngle", rearSuspensionMaxAngle);
    fields.Add("rearSuspensionMaxLength", rearSuspensionMaxLength);

    // This scales the second engine sound only. If the cross graph gives the first sound 0.25, a
    // master volume of 0.8 gives the second 0.8 * 0.75 = 0.6.
    fields.Add("engineAudioMasterVolume", engineAudioMasterVolume);
    fields.Add("engineAudio1", engineAudio1);
    fields.Add("engineAudio2", engineAudio2);
    // Both graphs are read at the mixed engine pitch, not at the plain revs.
    fields.Add("engineCrossAudioVolumeGraph", engineCrossAudioVolumeGraph);
    fields.Add("enginePitchGraph", enginePitchGraph);
    fields.Add("gearUpAudio", gearUpAudio);
    fields.Add("gearDownAudio", gearDownAudio);
    fields.Add("tireBrakeSkidAudio", tireBrakeSkidAudio);
    fields.Add("tireCurveSkidAudio", tireCurveSkidAudio);
    fields.Add("windAudio", windAudio);
    fields.Add("backfireAudio", backfireAudio);
}

void MotorbikeController::ModifyMotorbikeVariable(MotorbikeController& motorbike) {
    constexpr float MASS = 300;
    // The body is looked up on `modelOriginal`, which must be set; an original without a body is
    // left as it is.
    if (Rigidbody* body = motorbike.modelOriginal->GetComponent<Rigidbody>()) {
        body->mass = MASS;
        // With no damping the physics engine does not slow the body by itself.
        body->linearDamping = 0;
    }
}

void MotorbikeController::OnDrawGizmos() {
    if (!showGizmos) return;
    constexpr float RADIUS = 0.01f;
    constexpr Color RED{1, 0, 0, 1};
    // The points come from the original, so drawing does not depend on `model`, but all five
    // transforms must be set.
    const MotorbikeModel::Position& points = modelOriginal->position;
    for (const Ref<Transform>& point :
         {points.front, points.frontWheel, points.frontWheelBottom, points.rearWheel, points.rearWheelBottom}) {
        Gizmos::DrawSphere(point->position(), RADIUS, RED);
    }
    for (const Vector3& sensor : {leftBankSensorPosition, rightBankSensorPosition}) {
        // The sensors are stored in local space, unlike the points above, which give their world
        // position themselves.
        Gizmos::DrawSphere(transform().TransformPoint(sensor), RADIUS, RED);
    }
    // The wheel's own height is replaced by `bodyHeight`, which CastWheelRay also adds above a
    // wheel to find where its ray starts.
    const auto above = [&](const Vector3& wheel) { return transform().TransformPoint({wheel.x, bodyHeight, wheel.z}); };
    Gizmos::DrawLine(above(frontWheelPosition), above(rearWheelPosition), RED);
}

}  // namespace vantrel
