/*
 * Drives a motorbike's front and rear skid strips as a pair. Initialize detaches them from the
 * model and gives each a point to follow; after that, both receive the same settings and calls.
 */
#include "race/effects/FrontRearTireSkidController.h"

#include "engine/assets/Fields.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "race/effects/TireSkidController.h"
#include "race/motorbike/MotorbikeModel.h"

namespace vantrel {

void FrontRearTireSkidController::Describe(Fields& fields) {
    fields.Add("frontTireBrakeSkid", frontTireBrakeSkid);
    fields.Add("rearTireBrakeSkid", rearTireBrakeSkid);
}

// The pose is reset after the parent is cleared, so the local values are world values. Activation
// comes last, so that the strips already have their sources when they wake.
void FrontRearTireSkidController::Initialize(const MotorbikeModel& model) {
    transform().SetParent(nullptr);
    transform().setLocalPosition(Vector3(0));
    transform().setLocalEulerAngles(Vector3(0));
    transform().setLocalScale(Vector3(1));
    frontTireBrakeSkid->source = model.position.frontWheelBottom;
    // The model's root serves as the rear contact point, whereas the front one has a transform of
    // its own.
    rearTireBrakeSkid->source = model.root;
    gameObject().SetActive(true);
}

// The front strip answers for both. The setter writes the two together, so they agree once it has
// been used.
float FrontRearTireSkidController::brakeRightOffset() const {
    return frontTireBrakeSkid->rightOffset;
}

void FrontRearTireSkidController::setBrakeRightOffset(float value) {
    frontTireBrakeSkid->rightOffset = rearTireBrakeSkid->rightOffset = value;
}

float FrontRearTireSkidController::brakeWidth() const {
    return frontTireBrakeSkid->width;
}

void FrontRearTireSkidController::setBrakeWidth(float value) {
    frontTireBrakeSkid->width = rearTireBrakeSkid->width = value;
}

void FrontRearTireSkidController::AddBrake() {
    frontTireBrakeSkid->AddSkid();
    rearTireBrakeSkid->AddSkid();
}

void FrontRearTireSkidController::UnactiveBrake() {
    frontTireBrakeSkid->Unactive();
    rearTireBrakeSkid->Unactive();
}

}  // namespace vantrel
