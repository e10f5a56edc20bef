/*
 * Connects the motorbike to the engine's callbacks and fixes the order of a simulation step.
 * EveryFrame runs Process while a race is on and the clock moves: move, find the ground, settle
 * walls and the finish line, then update what is shown. PhysicsStep only keeps the rigid body
 * still, since the simulation moves the transforms itself. The setters for throttle, brake and
 * reverse exclude one another.
 */
#include "race/motorbike/MotorbikeController.h"

#include "data/GameEnvironment.h"
#include "engine/physics/Rigidbody.h"
#include "foundation/tools/CTime.h"
#include "foundation/tools/TransformTool.h"
#include "race/RaceMath.h"
#include "race/motorbike/MotorbikeModel.h"

namespace vantrel {
namespace {

/// A force that loses `resistance` percent of itself with every 100 km/h.
float FadeWithSpeed(float force, float speed, float resistance) {
    // A force of 200 at speed 150 with a resistance of 10 loses 1.5 times 20 and becomes 170.
    return force - speed * 0.01f * (force * 0.01f * resistance);
}

}  // namespace

void MotorbikeController::Created() {
    resultBoard.motorbike = this;
    InitializeCreate();
}

void MotorbikeController::Destroyed() {
    DestroyRaceModel();
}

void MotorbikeController::EveryFrame() {
    if (!play) return;
    if (!model) {  // The player's motorbike outlives the race scene; its race copy does not.
        play = false;
        StopAllRoutines();
        return;
    }
    if (CTime::deltaTime() > 0) Process();
}

void MotorbikeController::PhysicsStep() {
    if (!play || !_body) return;
    StopBody();
    // While the clock stands still, not even a contact may move the motorbike.
    _body->collidesWith = CTime::deltaTime() > 0 ? LayerMask::Of({Layers::MOTORBIKE, Layers::WALL}) : LayerMask();
}

void MotorbikeController::Process() {
    // Stored once, so every part of the step works with the same time.
    v.deltaTime = CTime::deltaTime();
    StopBody();
    // The lean of the last frame is removed here, and PostProcess puts the new one on. Between
    // them the root is upright.
    TransformTool::LocalEulerAnglesZ(*model->root, 0);
    MoveProcess();
    GroundProcess();
    ForwardProcess();
    PostProcess();
}

void MotorbikeController::StopBody() {
    if (_body) _body->velocity = _body->angularVelocity = Vector3(0);
}

void MotorbikeController::setAccelerator(float value) {
    // setReverse zeroes throttle and brake alike, so the new value must be written after it.
    // Opening the throttle therefore releases the brake, and setBrake does the reverse.
    setReverse(false);
    fuelInjection = value;
}

void MotorbikeController::setBrake(float value) {
    setReverse(false);
    brakeOilPressure = value;
}

void MotorbikeController::setReverse(bool value) {
    _reverse = value;
    fuelInjection = brakeOilPressure = 0;
}

void MotorbikeController::setTurnOn(bool value) {
    // MoveProcess updates the engine sounds only while the engine is on, so they must be silenced
    // at the moment it goes off.
    if (_turnOn && !value) {
        engineAudio1.setVolume(0);
        engineAudio2.setVolume(0);
    }
    _turnOn = value;
}

float MotorbikeController::TotalTorque(float atSpeed) const {
    // Passing 0 leaves out the motorbike's own fading, so only the resistance of the environment
    // counts here.
    return FadeWithSpeed(TotalLocalTorque(0), atSpeed, GameEnvironment::instance().motorbike.torqueResistance);
}

float MotorbikeController::TotalBrakeTorque(float atSpeed) const {
    return FadeWithSpeed(TotalLocalBrakeTorque(0), atSpeed,
                         GameEnvironment::instance().motorbike.brakeTorqueResistance);
}

float MotorbikeController::TotalLocalTorque(float atSpeed) const {
    return torque + torqueOffset1 + torqueOffset2 + torqueOffset3 - atSpeed * 0.01f * torqueResistance;
}

float MotorbikeController::TotalLocalBrakeTorque(float atSpeed) const {
    return brakeTorque + brakeTorqueOffset1 + brakeTorqueOffset2 - atSpeed * 0.01f * brakeTorqueResistance;
}

float MotorbikeController::forwardDriveAngle() const {
    // Height is ignored: 0 means riding along the road line and 180 against it.
    return Angle(FlatDirection(model->root->forward()), roadLineForwardDirection);
}

}  // namespace vantrel
