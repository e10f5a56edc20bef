/*
 * Works out variator spin, gear, clutch and engine revs, and turns them into engine, gear, wind
 * and backfire sounds. Revs are a ratio in which 1 is the red line. The gear change flag lasts
 * until the next UpdateGears call, so UpdateEngineSounds has to run between two such calls to hear
 * each change. Neutral revs are switched off by a routine that first lets the rear tire slip.
 */
#include "race/motorbike/MotorbikeController.h"
#include "data/GameEnvironment.h"
#include "foundation/tools/CTime.h"
#include "foundation/tools/SingleTool.h"
#include "race/RaceMath.h"
#include "race/effects/BackfireController.h"
#include "race/motorbike/MotorbikeModel.h"

namespace vantrel {
namespace {

constexpr float CVT_TOP_SPIN_TIME = 2.5f;
constexpr float CVT_FADE_SPIN_TIME = 3;
constexpr float CVT_SPIN_RATIO = 1.75f;
constexpr float CVT_SPIN_FOLLOW_TIME = 0.1f;
constexpr float CHANGE_GEAR_CLUTCH_TIME = 0.3f;
constexpr float CHANGE_GEAR_CLUTCH_RATIO = 0.45f;
constexpr float NEUTRAL_RPM_TURN_OFF_TIRE_SLIP_MAX_TIME = 1;

constexpr float ENGINE_AUDIO_RATIO_FADE_TIME = 0.1f;
constexpr float ENGINE_AUDIO_PITCH_RATIO_BY_FUEL_INJECTION_ON_GROUND = 0.1f;
constexpr float ENGINE_AUDIO_PITCH_RATIO_BY_RPM_ON_GROUND = 0.9f;
constexpr float ENGINE_AUDIO_PITCH_RATIO_BY_FUEL_INJECTION_ON_FLY = 0.77f;
constexpr float ENGINE_AUDIO_PITCH_RATIO_BY_RPM_ON_FLY = 0.23f;
constexpr float WIND_AUDIO_VOLUME_VALUE = 200;
constexpr float WIND_AUDIO_PITCH_VALUE = 300;

}  // namespace

// Opening the throttle at low speed over-revs the variator, holds it there and lets it fade.
void MotorbikeController::UpdateVariator() {
    // Closing the throttle arms the next spin, so one opening gives one spin however long it is
    // held.
    if (!_turnOn || accelerationForce <= 0) {
        v.m_CVTSpinReady = true;
        v.m_CVTSpin = false;
    } else if (v.m_CVTSpinReady) {
        v.m_CVTSpinReady = false;
        v.m_CVTSpin = true;
        const float reserve = 1 - RatioOf(speed.now, v.m_topSpeed);
        // All three values shrink with the speed reserve. A reserve of 0.5 holds the spin for 1.25
        // s, fades it over 1.5 s and aims at 0.875; from a reserve of about 0.57 upwards the
        // target is a full 1.
        v.m_CVTTopSpinTime = CVT_TOP_SPIN_TIME * reserve;
        v.m_CVTFadeSpinTime = CVT_FADE_SPIN_TIME * reserve;
        v.m_CVTSpinTargetRatio = std::min(1.0f, CVT_SPIN_RATIO * reserve);
    }
    if (!_turnOn) {
        v.m_CVTSpinRatio = 0;
        return;
    }

    if (v.m_CVTSpin) {
        v.m_CVTTopSpinTime = std::max(0.0f, v.m_CVTTopSpinTime - v.deltaTime);
        if (v.m_CVTTopSpinTime == 0) {
            // The fade lowers the target, not the ratio itself, and the spin ends when the target
            // has reached 0.
            v.m_CVTSpinTargetRatio -= FadeRatio(v.deltaTime, v.m_CVTFadeSpinTime);
            v.m_CVTSpin = v.m_CVTSpinTargetRatio > 0;
        }
    }
    // This clears what the fade took below 0 and also drops the target when the throttle closes;
    // the ratio then eases down instead of jumping.
    if (!v.m_CVTSpin) v.m_CVTSpinTargetRatio = 0;
    v.m_CVTSpinRatio = SingleTool::Lerp(v.m_CVTSpinRatio, v.m_CVTSpinTargetRatio, v.deltaTime / CVT_SPIN_FOLLOW_TIME);
}

void MotorbikeController::UpdateGears() {
    v.m_changeGear = false;
    // A gear can change only when the whole km/h does, so the search is skipped in the other
    // frames.
    if (speed.int_isDiff) {
        SelectGear();
        if (gearPosition != v.m_gearPosition) {
            v.m_DiffGearPosition = gearPosition - v.m_gearPosition;
            v.m_gearPosition = gearPosition;
            v.m_clutch = v.m_changeGear = true;
            clutch = 1;
        }
    }
    if (!v.m_clutch) return;
    clutch -= v.deltaTime / CHANGE_GEAR_CLUTCH_TIME;
    // The clutch value falls from 1 to 0.45 in about 0.165 s (0.55 * 0.3) and then jumps back to
    // 1, which ends the change.
    if (clutch <= CHANGE_GEAR_CLUTCH_RATIO) {
        clutch = 1;
        v.m_clutch = false;
    }
}

// Up at once; down only some way below the start of the gear above.
void MotorbikeController::SelectGear() {
    for (int index = v.m_changeGearSpeedsLastIndex; index >= 0; --index) {
        if (speed.now < v.m_changeGearSpeeds[index]) continue;
        const int gear = index + 1;
        // Entry `index` is the speed at which gear `index + 1` starts. With starts 0, 40 and 80
        // and a gap of 10, gear 3 holds at 75 and gives way to gear 2 at 70. A speed below the
        // first start leaves the gear alone.
        if (gear >= gearPosition || speed.now <= v.m_changeGearSpeeds[gear] - downGearSpeedGap) gearPosition = gear;
        return;
    }
}

float MotorbikeController::EngineSpeed() {
    if (_neutralRPMEnable) return LimitRevs(std::max(fuelInjection, idleRPMRatio));
    if (CVT) {
        if (speed.now < 0) return idleRPMRatio;
        const float spin = fuelInjection * v.m_CVTSpinRatio;
        // The spinning share ignores the speed and the rest follows it. With an idle ratio of 0.2,
        // an else ratio of 0.8, a spin of 0.5 and half the top speed, the result is 0.2 + 0.4 +
        // 0.2 = 0.8.
        return LimitRevs(idleRPMRatio + spin * idleRPMRatioElse +
                         (1 - spin) * idleRPMRatioElse * RatioOf(speed.now, v.m_topSpeed));
    }
    if (speed.now <= 0 || v.m_changeGearSpeeds.empty()) return idleRPMRatio;

    // No further start speed exists above the last gear, so the top speed closes its range.
    const bool inLastGear = gearPosition > v.m_changeGearSpeedsLastIndex;
    const float gearEnd = inLastGear ? v.m_topSpeed : v.m_changeGearSpeeds[gearPosition];
    if (gearPosition == 1) return idleRPMRatio + RatioOf(speed.now, gearEnd) * idleRPMRatioElse;

    const float gearStart = v.m_changeGearSpeeds[gearPosition - 1];
    const float ratio =
        begin2ToNGearRPMRatio + RatioOf(speed.now - gearStart, gearEnd - gearStart) * begin2ToNGearRPMRatioElse;
    // Only the last gear can be held at the red line; in the gears below it the next gear takes
    // over.
    return inLastGear ? LimitRevs(ratio) : ratio;
}

// At the red line the limiter makes the needle flutter from frame to frame.
float MotorbikeController::LimitRevs(float ratio) {
    if (ratio < 1) {
        v.m_overRPM = false;
        return ratio;
    }
    // The flag flips on every call at or above 1, so a second call in one frame would undo the
    // flutter.
    v.m_overRPM = !v.m_overRPM;
    return v.m_overRPM ? OVER_RPM_RATIO : 1;
}

void MotorbikeController::UpdateEngineSounds() {
    if (v.m_changeGear) {
        if (v.m_DiffGearPosition < 0) {
            gearDownAudio.Play(*model->audioListener, 1);
        } else if (v.m_gearUpRandomCheck.Check()) {
            gearUpAudio.Play(*model->audioListener, 1);
        }
        BackfireProcess();
    }

    // The ground and air mixes are cross-faded so that take-off and landing do not make the pitch
    // jump. At revs of 0.5 and full throttle the ground mix gives 0.55 and the air mix 0.885.
    v.m_engineAudioRatio = SingleTool::LerpValue(v.m_engineAudioRatio, wheelOnGround != NoWheel ? 1 : 0,
                                                 v.deltaTime / ENGINE_AUDIO_RATIO_FADE_TIME);
    const float onGround = ENGINE_AUDIO_PITCH_RATIO_BY_RPM_ON_GROUND * nowRPMRatio +
                           ENGINE_AUDIO_PITCH_RATIO_BY_FUEL_INJECTION_ON_GROUND * fuelInjection;
    const float inAir = ENGINE_AUDIO_PITCH_RATIO_BY_FUEL_INJECTION_ON_FLY * fuelInjection +
                        ENGINE_AUDIO_PITCH_RATIO_BY_RPM_ON_FLY * nowRPMRatio;
    v.m_engineAudioPitch = v.m_engineAudioRatio * onGround + (1 - v.m_engineAudioRatio) * inAir;

    engineAudio1.setVolume(engineCrossAudioVolumeGraph.Evaluate(v.m_engineAudioPitch));
    // This reads the volume set one line above, so the order matters: the second sound fills what
    // the first leaves.
    engineAudio2.setVolume(engineAudioMasterVolume * (1 - engineAudio1.volume()));
    engineAudio2.setPitch(enginePitchGraph.Evaluate(v.m_engineAudioPitch));
}

void MotorbikeController::UpdateWindSound() {
    const float airSpeed = std::max(0.0f, speed.now);
    windAudio.setVolume(airSpeed / WIND_AUDIO_VOLUME_VALUE);
    windAudio.setPitch(airSpeed / WIND_AUDIO_PITCH_VALUE);
}

void MotorbikeController::BackfireProcess() {
    if (!v.bf_activateRandomCheck.Check() || model->backfires.empty()) return;
    backfireAudio.Play(*model->audioListener, 1);
    for (const Ref<BackfireController>& flame : model->backfires) flame->setActive(true);
}

void MotorbikeController::setNeutralRPMEnable(bool value) {
    if (value == _neutralRPMEnable) return;
    if (value) {
        _neutralRPMEnable = true;
        return;
    }
    // Switching off is not immediate: the flag stays set until the routine ends. Stopping the
    // earlier routine keeps a repeated call from leaving two at work.
    StopRoutine(_neutralRPMTurnOff);
    _neutralRPMTurnOff = StartRoutine(NeutralRPMTurnOffProcess());
}

// The rear tire spins for as long as the revs of the start signal are held, a second at most.
Routine MotorbikeController::NeutralRPMTurnOffProcess() {
    if (_turnOn && nowRPMRatio > idleRPMRatio) {
        // The cap at 1 lets revs that began above the red line fall back to it without ending the
        // slip. The starting revs also set its length: 0.6 gives 0.6 s.
        const float beginRPMRatio = std::min(1.0f, nowRPMRatio);
        const vantrel::Curve& fade = GameEnvironment::instance().motorbike.neutralRPMTurnOffFadeGraph;
        TimeCount slipTime(beginRPMRatio * NEUTRAL_RPM_TURN_OFF_TIRE_SLIP_MAX_TIME, false);
        while (_turnOn && nowRPMRatio >= beginRPMRatio && !slipTime.Update(CTime::deltaTime())) {
            tireSlip = wheelOnGround != NoWheel ? fade.Evaluate(slipTime.elapsedTime / slipTime.checkTime) : 0;
            co_await NextFrame();
        }
    }
    // Cleared only after the slip, because EngineSpeed must go on returning the neutral revs while
    // the loop watches them.
    _neutralRPMEnable = false;
    tireSlip = 0;
}

}  // namespace vantrel
