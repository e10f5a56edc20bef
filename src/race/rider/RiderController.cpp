/*
 * Holds the rider's life cycle and the frame work that poses him in a race. InitializePlay clones
 * the model onto the motorbike's seat, resets the input and the offsets, and starts PlayProcess.
 * The routines then only fill in offsets and flags, and AfterFrame turns these into a pose:
 * offsets first, then the motion mix, and the hands last. When the race copy or the motorbike's
 * model is gone, EveryFrame ends the play.
 */
#include "race/rider/RiderController.h"

#include "data/GameEnvironment.h"
#include "data/catalogue/MotorbikeData.h"
#include "engine/animation/Animation.h"
#include "engine/assets/Fields.h"
#include "foundation/tools/CTime.h"
#include "race/motorbike/MotorbikeController.h"
#include "race/motorbike/MotorbikeModel.h"
#include "race/rider/RiderModel.h"
#include "race/rider/RiderMotions.h"

namespace vantrel {

void RiderController::Describe(Fields& fields) {
    fields.Add("modelOriginal", modelOriginal);
}

void RiderController::Created() {
    // The first call builds the shared motions, so the look-ups by name happen here and not in the
    // middle of a race.
    RiderMotions::shared();
}

void RiderController::Destroyed() {
    // The race copy hangs under the motorbike and not under this object, so it has to be destroyed
    // by hand.
    DestroyRaceModel();
}

// The player's rider outlives the race scene; his race copy does not.
void RiderController::EveryFrame() {
    if (!play || isRiding()) return;
    play = false;
    // The race routines use the motorbike and the race copy without checking them, so they must
    // not run on.
    StopAllRoutines();
}

void RiderController::AfterFrame() {
    if (!play || !isRiding()) return;
    // Has to come before the mix, which lays the offsets over the motions.
    WriteOffsets();
    if (_animationPlaying) {
        // A clip that has just ended has not posed the bones afresh, and they still hold the last frame's offsets.
        if (_animation->isPlaying()) bip().FixMotion();
    } else if (!_customBipMix) {
        bip().MixMotion(GameEnvironment::instance().rider.motionFade * CTime::deltaTime());
    }
    // Comes last, because posing the skeleton moves the arms and would take the hands off the
    // grips again.
    PinHands();
}

float RiderController::handleTarget() const {
    return _motorbike->handle.target;
}

void RiderController::setHandleTarget(float value) {
    _motorbike->handle.target = value;
}

float RiderController::handle() const {
    return _motorbike->handle.now;
}

BipController& RiderController::bip() const {
    return model->bip;
}

bool RiderController::isRiding() const {
    return model && _motorbike && _motorbike->model;
}

bool RiderController::isOnScooter() const {
    return _motorbike && _motorbike->data && _motorbike->data->type == MotorbikeData::MotorbikeType::Scooter;
}

void RiderController::InitializePlay(MotorbikeController& motorbike) {
    // Must be set before the steps below, which read the seat and the presets through it.
    _motorbike = motorbike;
    play = true;
    motorbike.setTurnOn(true);
    // Input set from now on is stored but does not reach the motorbike until
    // accelerationBrakeHandleEnable is set.
    accelerationBrakeHandleEnable = _canReverse = _reverse = false;
    _acceleratorBrake.Reset();
    _gearPosition.Reset();

    DestroyRaceModel();
    CreateRaceModel();
    _animation = model->subRoot->gameObject().GetComponent<Animation>();
    _animationPlaying = _customBipMix = false;
    // Needs the new race copy, because bip() reaches into model.
    ResetOffsets();

    StopAllRoutines();
    StartRoutine(PlayProcess());
}

void RiderController::DestroyRaceModel() {
    if (model) Destroy(&model->gameObject());
    // Makes isRiding() false at once, so nothing touches the old copy any more.
    model = nullptr;
}

void RiderController::CreateRaceModel() {
    // Switched off before the cloning, so that the copy starts inactive too and wakes only when it
    // sits in place.
    modelOriginal->gameObject().SetActive(false);
    GameObject& copy = Instantiate(modelOriginal->gameObject());
    copy.name = "<Model> " + name();
    model = copy.GetComponent<RiderModel>();

    Transform& seat = *_motorbike->model->riderPosition;
    model->root->SetParent(seat.parent());
    model->root->setLocalPosition(seat.localPosition());
    model->root->setLocalRotation(seat.localRotation());
    copy.SetActive(true);
    // The rider has taken over the seat marker's parent and local pose, and the marker goes. Each
    // call therefore needs a motorbike model that still has its riderPosition.
    Destroy(&seat.gameObject());
}

void RiderController::ResetOffsets() {
    const RiderPosition& presets = _motorbike->riderPosition;
    _offsets = {};
    _offsets.leftThigh = presets.BIP_L_THIGH;
    _offsets.leftCalf = presets.BIP_L_CALF;
    // The right leg starts in its stop pose, the same that PoseRightSide gives at speed 0.
    _offsets.rightThigh[0] = presets.BIP_STOP_R_THIGH;
    _offsets.rightCalf[0] = presets.BIP_STOP_R_CALF;
    _offsets.spine1 = presets.BIP_SPINE1;
    _offsets.spine2 = presets.BIP_SPINE2;
    _offset_BIP_R_HAND_position = _offset_BIP_R_HAND_eulerAngles = Vector3(0);

    // The arms are written once here, since WriteOffsets leaves these four bones alone.
    auto& poses = bip().offsetMotion.bipDatas;
    poses[Bones::BIP_L_UPPERARM].setEulerAngles(presets.BIP_L_UPPERARM);
    poses[Bones::BIP_L_FOREARM].setEulerAngles(presets.BIP_L_FOREARM);
    poses[Bones::BIP_R_UPPERARM].setEulerAngles(presets.BIP_R_UPPERARM);
    poses[Bones::BIP_R_FOREARM].setEulerAngles(presets.BIP_R_FOREARM);
}

void RiderController::WriteOffsets() {
    auto& poses = bip().offsetMotion.bipDatas;
    poses[Bones::BIP_L_THIGH].setEulerAngles(_offsets.leftThigh);
    poses[Bones::BIP_L_CALF].setEulerAngles(_offsets.leftCalf);
    poses[Bones::BIP_L_FOOT].setEulerAngles(_offsets.leftFoot);
    // The two parts have separate writers: PoseRightSide sets the first on every forward frame,
    // and a sum keeps it from wiping out the second.
    poses[Bones::BIP_R_THIGH].setEulerAngles(_offsets.rightThigh[0] + _offsets.rightThigh[1]);
    poses[Bones::BIP_R_CALF].setEulerAngles(_offsets.rightCalf[0] + _offsets.rightCalf[1]);
    poses[Bones::BIP_R_FOOT].setEulerAngles(_offsets.rightFoot);
    poses[Bones::BIP_SPINE1].setEulerAngles(_offsets.spine1);
    poses[Bones::BIP_SPINE2].setEulerAngles(_offsets.spine2);
    poses[Bones::BIP_HEAD].setEulerAngles(_offsets.head[0] + _offsets.head[1]);
    poses[Bones::BIP_L_FINGER1].setEulerAngles(_offsets.leftFinger1);
    poses[Bones::BIP_L_FINGER11].setEulerAngles(_offsets.leftFinger11);
    poses[Bones::BIP_R_FINGER1].setEulerAngles(_offsets.rightFinger1);
    poses[Bones::BIP_R_FINGER11].setEulerAngles(_offsets.rightFinger11);
}

void RiderController::PinHands() {
    const Transform& leftGrip = *_motorbike->model->leftHandPosition;
    Transform& leftHand = *bip().bips[Bones::BIP_L_HAND];
    leftHand.setPosition(leftGrip.position());
    leftHand.setRotation(leftGrip.rotation());

    const Transform& rightGrip = *_motorbike->model->rightHandPosition;
    Transform& rightHand = *bip().bips[Bones::BIP_R_HAND];
    // Reads the hand's rotation as the mix left it, so this must stay ahead of setRotation. The
    // offset is turned along with the hand; at half throttle it is (0.015, 0.015, 0).
    rightHand.setPosition(rightGrip.position() + rightHand.rotation() * _offset_BIP_R_HAND_position);
    // Multiplied on the right, the twist turns about the grip's own axes, whichever way the
    // motorbike points.
    rightHand.setRotation(rightGrip.rotation() * Euler(_offset_BIP_R_HAND_eulerAngles));
}

}  // namespace vantrel
