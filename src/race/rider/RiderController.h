#pragma once

// The rider of one motorbike. In a race he turns the racer's input into throttle, brake, reverse and steering, and
// his skeleton is posed from the motorbike's state after every frame, with the hands pinned to the grips. In a
// showroom he plays idle clips.

#include "engine/scene/Component.h"
#include "foundation/tools/TrackedValues.h"

namespace vantrel {

class Animation;
class BipController;
class MotorbikeController;
class RiderModel;
struct RiderData;

class RiderController : public Component {
public:
    enum class ShowType { None, IdleOnly, All };

    static constexpr const char* START_ANIMATION = "Start";
    static constexpr const char* REVERSE_ANIMATION = "Reverse";
    static constexpr const char* IDLE_BASE_ANIMATION = "Idle Base";  ///< Followed by 1..5, with no blank.
    static constexpr int IDLE_BASE_ANIMATION_SIZE = 5;
    static constexpr const char* IDLE_ANIMATION = "Idle";  ///< Followed by 1..6, with no blank.
    static constexpr int IDLE_ANIMATION_SIZE = 6;
    static constexpr float LEG_DOWN_SPEED = 10;  ///< Km/h from which the right leg is fully up.

    void Describe(Fields& fields) override;
    void Created() override;
    void EveryFrame() override;
    void AfterFrame() override;
    void Destroyed() override;

    /// Seats a race copy of the model on a motorbike that is already in play, and starts its engine.
    void InitializePlay(MotorbikeController& motorbike);
    /// Plays the start clip on the showroom model.
    void ReadyPlayMotion();
    void InitializeShow(MotorbikeController& motorbike, ShowType showType);
    /// Moves onto another motorbike on show, without restarting the clips.
    void InitializeMotorbikeShow(MotorbikeController& motorbike);

    /// -1 full brake .. +1 full throttle.
    float acceleratorBrake() const { return _acceleratorBrake.now(); }
    void setAcceleratorBrake(float value) { _acceleratorBrake.setNow(value); }
    /// -1 left .. +1 right.
    float handleTarget() const;
    void setHandleTarget(float value);
    float handle() const;
    /// The one that he sits on, if any.
    const Ref<MotorbikeController>& motorbike() const { return _motorbike; }

    const RiderData* data = nullptr;  ///< The catalogue record.
    Ref<RiderModel> modelOriginal;    ///< The showroom model.
    Ref<RiderModel> model;            ///< The race copy.
    bool play = false;
    bool accelerationBrakeHandleEnable = false;  ///< Until it is set, input is kept but not passed on.

private:
    /// Euler angles, in degrees, that go on top of the mixed motions. A pair is applied as its sum.
    struct Offsets {
        Vector3 leftThigh, leftCalf, leftFoot;
        Vector3 rightThigh[2], rightCalf[2];  ///< Down at a stop; dangling in a bend.
        Vector3 rightFoot;
        Vector3 spine1, spine2;
        Vector3 head[2];  ///< Tilted with the lean; looking around.
        Vector3 leftFinger1, leftFinger11, rightFinger1, rightFinger11;
    };

    BipController& bip() const;
    void DestroyRaceModel();
    void CreateRaceModel();
    void ResetOffsets();
    void WriteOffsets();
    void PinHands();

    Routine PlayProcess();
    Routine CommonProcess();
    void MapInput();
    Routine ForwardProcess();
    void PoseRightSide();
    Routine BackwardProcess();
    Routine ChangeGearProcess();

    Routine DruvoHangOffMotionProcess();
    bool CanDangleLeg() const;
    void DangleLeg();
    Routine BreathProcess();
    Routine LookProcess();

    Routine IdleProcess(ShowType showType);
    void PlayIdleChain();
    int DrawIdle() const;
    Routine SeatSuspensionProcess(ShowType showType);
    /// Moves the sag one frame toward a pose, and tells whether it is there.
    bool StepSeatSuspension(const Vector3& position, const Vector3& rotation);
    void ApplySeatSuspension();
    /// His race copy and his motorbike's both exist.
    bool isRiding() const;
    bool isOnScooter() const;

    Ref<MotorbikeController> _motorbike;
    Ref<Animation> _animation;
    bool _animationPlaying = false;  ///< A clip drives the skeleton.
    bool _customBipMix = false;      ///< A routine mixes the skeleton itself.
    floatBeforeNow _acceleratorBrake;
    bool _canReverse = false;
    bool _reverse = false;
    intBeforeNow _gearPosition;
    float _druvoHangOffDeltaTime = 0;  ///< Seconds: the frame time of the dangling leg's last frame out.

    Offsets _offsets;
    Vector3 _offset_BIP_R_HAND_position, _offset_BIP_R_HAND_eulerAngles;
    Vector3 _motorbikeSeatSuspensionPositionOffset, _motorbikeSeatSuspensionRotationOffset;
};

}  // namespace vantrel
