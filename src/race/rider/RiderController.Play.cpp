/*
 * Runs the race side of the rider as a set of routines that PlayProcess starts once the start clip
 * has ended. CommonProcess passes the pedal to the motorbike and picks the motions for the
 * steering, while ForwardProcess poses the right leg and hand until _reverse is raised and
 * BackwardProcess takes over the skeleton. They never call each other, but meet in _offsets,
 * _reverse and the flags _animationPlaying and _customBipMix, which AfterFrame reads to decide who
 * poses the bones.
 */
#include "race/rider/RiderController.h"
#include "engine/animation/Animation.h"
#include "foundation/audio/AudioController.h"
#include "foundation/tools/CTime.h"
#include "foundation/tools/Vector3Tool.h"
#include "race/motorbike/MotorbikeController.h"
#include "race/motorbike/MotorbikeModel.h"
#include "race/rider/RiderModel.h"
#include "race/rider/RiderMotions.h"

namespace vantrel {
namespace {

constexpr float START_AUDIO_PRE_DELAY = 0.3f;
constexpr const char* START_AUDIO_ID = "Engine Start";
constexpr Vector3 RIGHT_HAND_ACCELERATOR_POSITION{0.03f, 0.03f, 0};
constexpr Vector3 LEAN_HEAD_ROTATION{-12.29f, 16.5f, 10};
constexpr float REVERSE_ANIMATION_CROSS_FADE_TIME = 0.3f;

// Degrees about each bone's bending axis.
constexpr float THROTTLE_TWIST = 30;
constexpr float LEVER_FINGER1 = 30;
constexpr float LEVER_FINGER11 = 54;
// Pedal is negative while braking, so this is taken off LEVER_FINGER11: half brake gives 54 - 15 =
// 39 degrees, full brake 24.
constexpr float LEVER_PULL = 30;
constexpr float BRAKE_PEDAL_PRESS = 15;
constexpr float GEAR_PEDAL_PRESS = 20;
constexpr float GEAR_CHANGE_TIME = 0.1f;

}  // namespace

void RiderController::ReadyPlayMotion() {
    modelOriginal->subRoot->gameObject().GetComponent<Animation>()->Play(START_ANIMATION);
}

Routine RiderController::PlayProcess() {
    _animation->Play(START_ANIMATION);
    _animationPlaying = true;
    co_await Seconds(START_AUDIO_PRE_DELAY);
    if (AudioController* audio = AudioController::instance(); audio && !isOnScooter()) {
        audio->Play(START_AUDIO_ID, _motorbike->model->audioListener);
    }
    while (_animation->isPlaying()) co_await NextFrame();

    // From here AfterFrame mixes the motions itself. The routines start only now, so a pedal moved
    // during the start clip is not mapped yet.
    _animationPlaying = false;
    bip().setBaseMotion(RiderMotions::shared().hangOffRightLegDown);
    bip().MixMotion(1);

    StartRoutine(CommonProcess());
    StartRoutine(ForwardProcess());
    StartRoutine(BackwardProcess());
    StartRoutine(BreathProcess());
    StartRoutine(LookProcess());
    StartRoutine(ChangeGearProcess());
    StartRoutine(DruvoHangOffMotionProcess());
}

Routine RiderController::CommonProcess() {
    const RiderMotions& motions = RiderMotions::shared();
    for (;; co_await NextFrame()) {
        if (accelerationBrakeHandleEnable && _acceleratorBrake.isChanged()) MapInput();

        if (!_reverse) {
            // Steering of exactly 0 counts as right, which matches the base motion that
            // PlayProcess sets. A handle of -0.5 picks the left pair at half of its length.
            const bool steersLeft = handle() < 0;
            bip().base1Motion = steersLeft ? motions.hangOffLeftLegDown : motions.hangOffRightLegDown;
            bip().base2Motion = steersLeft ? motions.hangOffLeft : motions.hangOffRight;
            bip().setBaseMotionFrameRatio(std::abs(handle()));
        }

        _offsets.head[0] = LEAN_HEAD_ROTATION * _motorbike->lean.nowRatio;
        // Only the z tilt keeps its sign in both bends: a ratio of 0.5 gives (-6.145, 8.25, 5) and
        // -0.5 gives (6.145, -8.25, 5).
        _offsets.head[0].z = std::abs(_offsets.head[0].z);
    }
}

// Only a brake that follows a fully released pedal, at a standstill, walks the motorbike backward.
void RiderController::MapInput() {
    MotorbikeController& motorbike = *_motorbike;
    const float pedal = _acceleratorBrake.now();
    _canReverse = _acceleratorBrake.before == 0 && motorbike.accelerationBrakeHandleEnable && motorbike.speed.now == 0;

    // A released pedal comes here too and sets the throttle to 0. At a standstill with the
    // controls enabled, a negative pedal either raises _reverse or, if the value before it was not
    // 0, does nothing.
    if (pedal >= 0) {
        motorbike.setAccelerator(pedal);
    } else if (motorbike.speed.now > 0 || !motorbike.accelerationBrakeHandleEnable) {
        motorbike.setBrake(-pedal);
    } else if (_canReverse) {
        // Only the flag is raised here; BackwardProcess sees it and switches the motorbike over.
        _reverse = true;
    }
}

Routine RiderController::ForwardProcess() {
    for (;; co_await NextFrame()) {
        // Cleared on every frame, so that braking and reversing leave the right hand exactly on
        // its grip.
        _offset_BIP_R_HAND_position = _offset_BIP_R_HAND_eulerAngles = Vector3(0);
        if (!_reverse) PoseRightSide();
    }
}

// The leg comes up with the speed; the hand twists the throttle or pulls the lever.
void RiderController::PoseRightSide() {
    const RiderPosition& presets = _motorbike->riderPosition;
    const float speed = _motorbike->speed.now;
    // 5 km/h gives 0.5, so leg motion and thigh and calf presets all stand halfway; from 10 km/h
    // on it stays at 1.
    const float legUp = Clamp01(speed / LEG_DOWN_SPEED);
    bip().base1ToBase2CrossFadeRatio = legUp;
    _offsets.rightThigh[0] = Vector3Tool::Lerp(presets.BIP_STOP_R_THIGH, presets.BIP_R_THIGH, legUp);
    _offsets.rightCalf[0] = Vector3Tool::Lerp(presets.BIP_STOP_R_CALF, presets.BIP_R_CALF, legUp);

    const float pedal = _acceleratorBrake.now();
    _offsets.rightFoot.z = _offsets.rightFinger1.z = _offsets.rightFinger11.z = 0;
    if (pedal >= 0) {
        _offset_BIP_R_HAND_eulerAngles.z = THROTTLE_TWIST * pedal;
        _offset_BIP_R_HAND_position = RIGHT_HAND_ACCELERATOR_POSITION * pedal;
    } else {
        _offsets.rightFinger1.z = LEVER_FINGER1;
        _offsets.rightFinger11.z = LEVER_FINGER11 + LEVER_PULL * pedal;
        // The foot reaches for the pedal only when the leg is fully up. Half brake turns it by 7.5
        // degrees.
        if (speed >= LEG_DOWN_SPEED) _offsets.rightFoot.z = -BRAKE_PEDAL_PRESS * pedal;
    }
}

Routine RiderController::BackwardProcess() {
    while (true) {
        while (!_reverse) co_await NextFrame();

        _motorbike->setReverse(true);
        // Keeps the present pose as the start of the fade below.
        bip().MotionCapture(0);
        bip().setBaseMotion(RiderMotions::shared().reverse);
        bip().setBaseMotionFrameRatio(0);
        bip().base1ToBase2CrossFadeRatio = 0;
        // Keeps AfterFrame from mixing as well while the fade runs.
        _customBipMix = true;
        for (float faded = 0;; co_await NextFrame()) {
            // A frame of 0.03 s adds 0.1, so the fade takes about ten such frames. It does not
            // look at the pedal: one released meanwhile is noticed only after the fade.
            faded += CTime::deltaTime() / REVERSE_ANIMATION_CROSS_FADE_TIME;
            bip().MixMotion(bip().capturedMotion, 0, faded);
            if (faded >= 1) break;
        }

        _animation->CrossFade(REVERSE_ANIMATION);
        _animationPlaying = true;
        _customBipMix = false;
        while (_acceleratorBrake.now() < 0) co_await NextFrame();

        _animation->Stop();
        // Clearing _reverse hands the motions back to CommonProcess and the right side to
        // ForwardProcess.
        _animationPlaying = _reverse = false;
        // Leaving reverse releases every control, but a throttle that is already held must not be lost.
        _motorbike->setAccelerator(_acceleratorBrake.now());
    }
}

Routine RiderController::ChangeGearProcess() {
    for (;; co_await NextFrame()) {
        _gearPosition.setNow(_motorbike->gearPosition);
        if (!_gearPosition.isChanged()) continue;
        const bool down = _gearPosition.now() < _gearPosition.before;
        // Going up from 0 to 1 moves nothing, 1 to 2 lifts the foot, and 2 to 1 presses it.
        if (!down && _gearPosition.now() < 2) continue;

        _offsets.leftFoot.z = down ? GEAR_PEDAL_PRESS : -GEAR_PEDAL_PRESS;
        _offsets.leftFinger1.z = LEVER_FINGER1;
        _offsets.leftFinger11.z = LEVER_FINGER11;
        // The gear is not sampled during this wait, so two quick changes within it show as one.
        co_await Seconds(GEAR_CHANGE_TIME);
        _offsets.leftFoot.z = _offsets.leftFinger1.z = _offsets.leftFinger11.z = 0;
    }
}

}  // namespace vantrel
