// What keeps a racing rider alive: the inside leg that dangles into a bend, his breath and his glances.

#include "race/rider/RiderController.h"
#include "data/GameEnvironment.h"
#include "foundation/tools/CTime.h"
#include "foundation/tools/RandomCheck.h"
#include "foundation/tools/Vector3Tool.h"
#include "race/motorbike/MotorbikeController.h"

namespace vantrel {
namespace {

constexpr int BOX_SIZE = 50;

constexpr float DRUVO_HANG_OFF_MIN_SPEED = 10;
constexpr float DRUVO_HANG_OFF_LEAN_MIN_RATIO = 0.1f;
constexpr float DRUVO_HANG_OFF_LEAN_MAX_RATIO = 0.65f;
constexpr float DRUVO_HANG_OFF_LEAN_RANGE_RATIO = DRUVO_HANG_OFF_LEAN_MAX_RATIO - DRUVO_HANG_OFF_LEAN_MIN_RATIO;
constexpr float DRUVO_HANG_OFF_IGNORE_LEAN_RATIO = 0.6f;
constexpr float DRUVO_HANG_OFF_BREAK_LEAN_RANGE_RATIO = 0.1f;
constexpr Vector3 DRUVO_HANG_OFF_THIGH[] = {{11.8f, -16.9f, 30.8f}, {-11.8f, 16.9f, 30.8f}};  // Left, right.
constexpr Vector3 DRUVO_HANG_OFF_CALF[] = {{-7.6f, -6.8f, -59.18f}, {7.6f, 6.8f, -59.18f}};
constexpr float DRUVO_HANG_OFF_MOTION_RETURN_TIME = 0.3f;

constexpr float BREATH_TIME = 3;
constexpr float BREATH_STEP = 0.1f;

}  // namespace

// Both lean limits are inclusive. DangleLeg relies on this range to keep its strength within 0..1,
// so this has to be checked before each call of it.
bool RiderController::CanDangleLeg() const {
    const float lean = _motorbike->lean.uNowRatio;
    return _motorbike->speed.now >= DRUVO_HANG_OFF_MIN_SPEED && lean >= DRUVO_HANG_OFF_LEAN_MIN_RATIO &&
           lean <= DRUVO_HANG_OFF_LEAN_MAX_RATIO;
}

// The leg hangs out fully at a slight lean, and is drawn in as the road comes nearer.
void RiderController::DangleLeg() {
    const MotorbikeController::Lean& lean = _motorbike->lean;
    // Lean 0.1 gives 1, lean 0.43 gives 0.4 and lean 0.65 gives 0.
    float strength = 1 - (lean.uNowRatio - DRUVO_HANG_OFF_LEAN_MIN_RATIO) / DRUVO_HANG_OFF_LEAN_RANGE_RATIO;
    // The limit is compared with the strength, not with the lean: 0.6 is reached at lean 0.32. Up
    // to there the leg hangs out fully, and just beyond it the strength drops from 1 to a little
    // under 0.6.
    if (strength >= DRUVO_HANG_OFF_IGNORE_LEAN_RATIO) strength = 1;

    // A negative ratio is a lean to the left. The left offsets include the motorbike's own rider
    // angles, while slot 1 of the right ones holds the dangle alone; the way back below therefore
    // ends at different rest values for the two legs.
    if (lean.nowRatio < 0) {
        _offsets.leftThigh = _motorbike->riderPosition.BIP_L_THIGH + DRUVO_HANG_OFF_THIGH[0] * strength;
        _offsets.leftCalf = _motorbike->riderPosition.BIP_L_CALF + DRUVO_HANG_OFF_CALF[0] * strength;
    } else {
        _offsets.rightThigh[1] = DRUVO_HANG_OFF_THIGH[1] * strength;
        _offsets.rightCalf[1] = DRUVO_HANG_OFF_CALF[1] * strength;
    }
}

Routine RiderController::DruvoHangOffMotionProcess() {
    floatRandomBox idleTimes(1, 3, BOX_SIZE);
    floatRandomBox durations(1, 5, BOX_SIZE);
    RandomBoxCheck chance(2, 0.3f, BOX_SIZE);
    const auto lean = [this] { return _motorbike->lean.nowRatio; };

    while (true) {
        const float idleLean = lean();
        co_await Seconds(idleTimes.random());
        // Compares the lean before and after the wait, so the leg does not come out while the
        // motorbike is rising: from -0.3 to -0.2 counts as eased off, from -0.3 to -0.4 does not.
        const bool easedOff = idleLean < 0 ? lean() > idleLean : lean() < idleLean;
        if (!chance.Check() || easedOff || !CanDangleLeg()) continue;

        // With this sign a deeper lean is a larger number on both sides. It is fixed for the whole
        // dangle, so tipping over to the other side shows as a large drop from the peak and ends
        // it.
        const float outward = lean() < 0 ? -1 : 1;
        float peak = lean() * outward;
        for (float left = durations.random();; co_await NextFrame()) {
            _druvoHangOffDeltaTime = CTime::deltaTime();
            left -= _druvoHangOffDeltaTime;
            peak = std::max(peak, lean() * outward);
            // Ends when the time is up, when the speed or lean leaves its range, or when the rider
            // straightens up: after a peak of 0.4, any lean below 0.3.
            if (left <= 0 || !CanDangleLeg() || peak - lean() * outward > DRUVO_HANG_OFF_BREAK_LEAN_RANGE_RATIO) break;
            DangleLeg();
        }

        // The way back keeps the pace of the last frame in the bend.
        const Offsets from = _offsets;
        for (float returned = 0; returned < 1; co_await NextFrame()) {
            // The frame time is the one stored by the loop above: 0.03 s adds 0.1, so the return
            // takes about ten frames.
            returned += _druvoHangOffDeltaTime / DRUVO_HANG_OFF_MOTION_RETURN_TIME;
            _offsets.leftThigh = Vector3Tool::Lerp(from.leftThigh, _motorbike->riderPosition.BIP_L_THIGH, returned);
            _offsets.leftCalf = Vector3Tool::Lerp(from.leftCalf, _motorbike->riderPosition.BIP_L_CALF, returned);
            _offsets.rightThigh[1] = Vector3Tool::Lerp(from.rightThigh[1], Vector3Tool::zero, returned);
            _offsets.rightCalf[1] = Vector3Tool::Lerp(from.rightCalf[1], Vector3Tool::zero, returned);
        }
    }
}

Routine RiderController::BreathProcess() {
    TimeLoop breath(BREATH_TIME);
    // The wait and the step passed to Update are the same constant and must stay so, or a breath
    // would no longer last its 3 seconds.
    for (;; co_await Seconds(BREATH_STEP)) {
        const Vector3 bend{0, 0, GameEnvironment::instance().rider.breathGraph.Evaluate(breath.Update(BREATH_STEP))};
        _offsets.spine1 = _motorbike->riderPosition.BIP_SPINE1 + bend;
        // The upper joint takes back what the lower one adds, so the bend does not build up along
        // the spine.
        _offsets.spine2 = _motorbike->riderPosition.BIP_SPINE2 - bend;
    }
}

Routine RiderController::LookProcess() {
    floatRandomBox readyTimes(3, 10, BOX_SIZE);
    floatRandomBox turns(-30, 30, BOX_SIZE);
    floatRandomBox nods(-14, 11, BOX_SIZE);
    floatRandomBox stepSizes(1, 3, BOX_SIZE);
    floatRandomBox stepDelays(0.01f, 0.05f, BOX_SIZE);
    floatRandomBox holdTimes(0.1f, 1, BOX_SIZE);

    // A reference into the shared offsets, so each step of the loop below turns the head directly.
    Vector3& look = _offsets.head[1];
    while (true) {
        co_await Seconds(readyTimes.random());
        // One turn and nod is drawn for each glance, and the zero that follows brings the head
        // back before the next one.
        const Vector3 thereAndBack[] = {{turns.random(), 0, nods.random()}, Vector3Tool::zero};
        for (const Vector3& target : thereAndBack) {
            while (!NearlyEqual(look, target)) {
                // The step and the delay are drawn afresh each time, which makes the movement
                // uneven.
                look = Vector3Tool::LerpValue(look, target, stepSizes.random());
                co_await Seconds(stepDelays.random());
            }
            // The hold also follows the return, so 3.1 to 11 seconds pass between two glances.
            co_await Seconds(holdTimes.random());
        }
    }
}

}  // namespace vantrel
