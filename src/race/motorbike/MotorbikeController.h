#pragma once

// One racer's motorbike. In a race it moves by its own kinematic model, once a frame: the move step, the ground
// step, the path probe and the post step. The engine's physics only answers rays and reports contacts. A frame
// of no length moves nothing, and a step allocates nothing.
//
// Speeds are km/h, distances metres, angles degrees; a force is a change of speed in km/h per second.

#include <vector>

#include "engine/math/Curve.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "foundation/tools/MinMax.h"
#include "race/motorbike/DriveState.h"
#include "race/motorbike/MotorbikeAudio.h"
#include "race/motorbike/ProcessVariable.h"
#include "race/motorbike/RiderPosition.h"
#include "race/road/Layers.h"
#include "race/timing/ResultBoard.h"

namespace vantrel {

class MotorbikeModel;
class ParticleController;
class Rigidbody;
struct MotorbikeData;
struct RoadSurface;

class MotorbikeController : public Component {
public:
    using Speed = drive::Speed;
    using FollowSpeed = drive::FollowSpeed;
    using Handle = drive::Handle;
    using Curve = drive::Curve;
    using Lean = drive::Lean;
    using Willy = drive::Willy;
    using FlagResistance = drive::FlagResistance;
    using RoadDistanceResistance = drive::RoadDistanceResistance;
    using Audio = MotorbikeAudio;
    using RiderPosition = vantrel::RiderPosition;
    using ProcessVariable = vantrel::ProcessVariable;
    using RoadType = vantrel::RoadType;

    /// The bits of `wheelOnGround`.
    enum Wheels { NoWheel = 0, FrontWheel = 1, RearWheel = 2, BothWheels = 3 };

    static constexpr float OVER_RPM_RATIO = 1.04f;
    static constexpr float INIT_HEIGHT_POSITION = 2000;
    /// How far the body sinks under a rider.
    static constexpr Vector3 SEAT_SUSPENSION_POSITION_OFFSET{0, -0.055f, 0};
    static constexpr Vector3 SEAT_SUSPENSION_ROTATION_OFFSET{0, 0, 0};

    /// Authoring: gives the template's physics body its standard mass and damping.
    static void ModifyMotorbikeVariable(MotorbikeController& motorbike);

    void Describe(Fields& fields) override;
    void Created() override;
    void EveryFrame() override;
    void PhysicsStep() override;
    void OnDrawGizmos() override;
    void Destroyed() override;

    /// Builds the race copy of the model, stands it on the ground at `position` and starts stepping.
    void InitializePlay(const Vector3& position, const Vector3& forward, bool isUser);
    /// Shows the template's own model, standing still.
    void InitializeShow(const Vector3& position, const Vector3& eulerAngles, bool isUser);

    /// Throttle and brake are 0..1. Each of the three controls releases the other two.
    float accelerator() const { return fuelInjection; }
    void setAccelerator(float value);
    float brake() const { return brakeOilPressure; }
    void setBrake(float value);
    bool reverse() const { return _reverse; }
    void setReverse(bool value);

    bool turnOn() const { return _turnOn; }
    void setTurnOn(bool value);
    /// Leaving neutral takes effect when the launch slip is over.
    bool neutralRPMEnable() const { return _neutralRPMEnable; }
    void setNeutralRPMEnable(bool value);

    float TotalTorque(float atSpeed) const;
    float TotalBrakeTorque(float atSpeed) const;
    float TotalLocalTorque(float atSpeed) const;
    float TotalLocalBrakeTorque(float atSpeed) const;
    float totalCurveResistance() const { return curveResistance + curveResistanceOffset1 + curveResistanceOffset2; }
    /// Degrees, 0..180, between the motorbike's heading and the road's.
    float forwardDriveAngle() const;

    void GroundProcess();
    void ForwardProcess();
    void PostProcess();
    /// A contact with a wall. `raycast` says that the path probe found it.
    void RoadLimitProcess(const Vector3& hitNormal, const Vector3& hitPoint, float pushDistance, bool raycast);
    /// Pulls a wheelie now and then, for as long as it runs.
    Routine WillyProcess();

    // The template's parts and measures.
    const MotorbikeData* data = nullptr;  ///< The catalogue record.
    Ref<MotorbikeModel> modelOriginal;
    Ref<MotorbikeModel> model;  ///< The race copy.
    float bodyHeight = 1;       ///< The ground rays start this far above the wheels' bottoms.
    float wheelBase = 1.4f;
    Vector3 frontWheelPosition{0}, rearWheelPosition{0};
    Vector3 leftBankSensorPosition{0}, rightBankSensorPosition{0};
    float speedToFrontWheelRotateAngle = 190, speedToRearWheelRotateAngle = 190;  ///< Degrees for each metre.
    float shortShadowAddLength = -0.6f, longShadowAddLength = 2.5f;
    RiderPosition riderPosition;
    bool showGizmos = false;

    // The race.
    bool user = false;
    bool play = false;
    bool accelerationBrakeHandleEnable = false;
    float mileage = 0;  ///< Metres driven in this race.
    ResultBoard resultBoard;
    int roadLineIndex = 0;
    Vector3 roadLineForwardDirection{0};
    float roadDistanceFromLine = 0;
    float positionValue = 0;  ///< Larger is further ahead.
    int roadDirtEnterCount = 0;
    int otherMotorbikeHitCount = 0;
    int roadLimitHitCount = 0;

    // Drive and brake. Slot 1 of each offset is the race set-up's, 2 the computer rider's, 3 the wheelie's.
    Speed speed;
    FollowSpeed followSpeed;
    float torque = 0, torqueResistance = 0;
    float torqueOffset1 = 0, torqueOffset2 = 0, torqueOffset3 = 0;
    float fuelInjection = 0;
    float clutch = 1;
    float accelerationForce = 0;
    float reverseTorque = 5, reverseTopSpeed = -1.2f, reverseForce = 0;
    float brakeTorque = 0, brakeTorqueResistance = 0;
    float brakeTorqueOffset1 = 0, brakeTorqueOffset2 = 0;
    float brakeOilPressure = 0, brakeForce = 0;
    float frontBrakePerformanceRatio = 0.9f, rearBrakePerformanceRatio = 0.1f;
    float tireLockBrakeOilPressure = 0.7f, tireLockBrakeOilPressureElse = 0.3f;
    float tireLock = 0;  ///< 0 rolling .. 1 locked.
    float tireSlip = 0;  ///< 0..1, the rear tire's slip at the start signal.

    // Steering.
    Handle handle;
    Curve curve;
    Lean lean;
    Willy willy;
    Vector3 translateForward{0, 0, 1};  ///< The direction of travel.
    float curveResistance = 600, curveResistanceOffset1 = 0, curveResistanceOffset2 = 0;
    float curveResistanceForce = 0;  ///< The cornering grip of this frame.
    float curveMoveResistance = 0.026316f;
    float moveResistanceForce = 0, angleMoveResistanceForce = 0, curveMoveResistanceForce = 0;
    float totalMoveResistanceForce = 0;

    // Transmission and engine speed; the ratios are fractions of the red line.
    bool CVT = false;
    std::vector<float> changeGearSpeedRatios{0, 0.17f, 0.33f, 0.5f, 0.67f, 0.83f};  ///< At least two.
    float downGearSpeedGap = 10;
    int gearPosition = 1;
    float nowRPMRatio = 0;
    float idleRPMRatio = 0.1f, idleRPMRatioElse = 0.9f;
    float begin2ToNGearRPMRatio = 0.75f, begin2ToNGearRPMRatioElse = 0.25f;

    // Ground.
    int wheelOnGround = NoWheel;
    RoadType road = RoadType::None;
    LayerMask groundLayerMask = Layers::GROUND;
    LayerMask forwardLayerMask = LayerMask::Of({Layers::WALL, Layers::FINISH});
    LayerMask checkLayerMask = LayerMask::Of({Layers::FINISH});
    LayerMask limitLayerMask = LayerMask::Of({Layers::WALL});
    float gravity = 0;          ///< Speed of the fall, metres per second.
    float gravityToAngle = 41;  ///< Degrees tipped for each metre of fall while one wheel is down.
    floatMinMax xLimitAngleOnEnv{-80, 80}, zLimitAngleOnEnv{-60, 60};
    RoadDistanceResistance roadNormalDirtResistance, roadDirtResistance, roadGrassResistance;
    FlagResistance roadCurbResistance;

    // Suspension.
    float suspensionHeightForce = 0, suspensionHeightCompressSpring = 0;
    float suspensionHeightDamping = 1000;
    float suspensionHeightSpringLength = 0.4f, suspensionHeightSpringReturn = 2.5f;
    float suspensionHeightDownLimit = -0.15f;
    float frontSuspensionDamping = 60, frontSuspensionMaxAngle = 4, frontSuspensionMaxLength = 0.04f;
    float rearSuspensionDamping = 80, rearSuspensionMaxAngle = 4, rearSuspensionMaxLength = 0.04f;
    float suspensionAngle = 0;

    // Sounds. Engine sound 1 is the idle; sound 2 takes over from it and is pitched by the revs.
    float engineAudioMasterVolume = 1;
    Audio engineAudio1, engineAudio2;
    vantrel::Curve engineCrossAudioVolumeGraph, enginePitchGraph;
    Audio gearUpAudio, gearDownAudio, tireBrakeSkidAudio, tireCurveSkidAudio;
    Audio windAudio{"Wind"}, backfireAudio{"Backfire"}, roadLimitCrashAudio{"Crash"};
    Audio roadNormalDirtAudio, roadCurbAudio, roadDirtAudio, roadGrassAudio;

    ProcessVariable v;

private:
    void InitializeCreate();
    void ResetRaceState();
    void DestroyRaceModel();
    void CreateRaceModel();
    void CreateShadow();
    void StartSounds();
    void Process();
    void StopBody();

    void MoveProcess();
    void UpdateDriveForce();
    void UpdateBrakeForce();
    void UpdateResistances();
    void UpdateLean();
    void UpdateWilly();
    bool CanHoldWilly() const;
    void UpdateSpeed();
    void UpdateTravelDirection();
    void Move();
    void TurnAboutPivot(float width);

    void UpdateVariator();
    void UpdateGears();
    void SelectGear();
    float EngineSpeed();
    float LimitRevs(float ratio);
    void UpdateEngineSounds();
    void UpdateWindSound();
    void BackfireProcess();
    Routine NeutralRPMTurnOffProcess();

    void PlaceOnGround();
    void CastWheelRays();
    void Fall();
    void AlignWithGround();

    Routine RoadProcess();
    Routine RoadDirtProcess(const RoadSurface* surface, Audio* audio, Ref<ParticleController> particle,
                            FlagResistance* flagResistance, RoadDistanceResistance* roadDistanceResistance);
    void SumSurfaces();
    void BounceWheels(const RoadSurface& surface);

    void SpinWheels();
    void TurnFork();
    void PlaceShadow(float yaw);
    void SuspensionHeightProcess();
    void SuspensionRollProcess();
    void MufflerProcess();
    void LaySkidMarks();
    void PlaceShownModel(const Vector3& rootAngles);
    void UpdatePositionValue();

    Ref<Rigidbody> _body;
    RoutineHandle _neutralRPMTurnOff;
    bool _reverse = false;
    bool _turnOn = false;
    bool _neutralRPMEnable = false;
};

}  // namespace vantrel
