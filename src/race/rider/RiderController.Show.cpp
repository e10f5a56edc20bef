/*
 * Shows the rider on a motorbike outside the race. InitializeShow drops the race copy, seats the
 * original model and starts two routines: one plays base idles with chains of other idles between
 * them, the other watches for the standing idle and lets the seat rise and sink with it. The
 * routines share only the clip player. The present sag is kept in two members, so it carries over
 * when the rider is moved to another motorbike.
 */
#include "race/rider/RiderController.h"
#include "data/catalogue/MotorbikeData.h"
#include "engine/animation/Animation.h"
#include "engine/scene/Time.h"
#include "foundation/tools/RandomCheck.h"
#include "foundation/tools/TransformHelper.h"
#include "foundation/tools/Vector3Tool.h"
#include "race/motorbike/MotorbikeController.h"
#include "race/motorbike/MotorbikeModel.h"
#include "race/rider/RiderModel.h"

namespace vantrel {
namespace {

// Upper bound, not included, of the extra idles in a chain: 0 to 2 follow the first, so a chain
// has 1 to 3 clips.
constexpr int IDLE_ANIMATION_PLAY_MIX_COUNT = 3;
const RandomCheck IDLE_ANIMATION_RANDOM_CHECK(2, 0.5f);
constexpr float IDLE_ANIMATION_PLAY_MIN_TIME = 5;
constexpr float IDLE_ANIMATION_PLAY_MAX_TIME = 10;
constexpr int SCOOTER_BASE_IDLE = 5;
constexpr int STANDING_IDLE = 6;  // The rider gets off the seat.

constexpr float SEAT_RELEASE_DELAY = 0.1f;
// How long the seat stays up before it sinks again under the returning rider.
constexpr float SEAT_RELEASE_TIME = 4.9f;
constexpr float SEAT_SUSPENSION_SPEED = 0.2f;

std::string BaseIdle(int number) {
    return RiderController::IDLE_BASE_ANIMATION + std::to_string(number);
}

std::string Idle(int number) {
    return RiderController::IDLE_ANIMATION + std::to_string(number);
}

}  // namespace

void RiderController::InitializeShow(MotorbikeController& motorbike, ShowType showType) {
    // Turns off the race work in EveryFrame and AfterFrame. The sag is set next, because
    // InitializeMotorbikeShow ends by applying it.
    play = false;
    _motorbikeSeatSuspensionPositionOffset = MotorbikeController::SEAT_SUSPENSION_POSITION_OFFSET;
    _motorbikeSeatSuspensionRotationOffset = MotorbikeController::SEAT_SUSPENSION_ROTATION_OFFSET;
    DestroyRaceModel();
    InitializeMotorbikeShow(motorbike);
    modelOriginal->gameObject().SetActive(true);
    _animation = modelOriginal->subRoot->gameObject().GetComponent<Animation>();

    // Ends routines of a race or an earlier show first; otherwise two idle loops would drive the
    // same clip player.
    StopAllRoutines();
    StartRoutine(IdleProcess(showType));
    StartRoutine(SeatSuspensionProcess(showType));
}

// The seat is measured with the rider's weight on it, wherever the sag of a running clip stands.
void RiderController::InitializeMotorbikeShow(MotorbikeController& motorbike) {
    _motorbike = motorbike;
    const MotorbikeModel& shown = *motorbike.modelOriginal;
    shown.body->PositionFixed(MotorbikeController::SEAT_SUSPENSION_POSITION_OFFSET);
    shown.body->RotateFixed(MotorbikeController::SEAT_SUSPENSION_ROTATION_OFFSET);
    transform().setLocalPosition(shown.riderPosition->position());
    transform().setLocalRotation(shown.riderPosition->rotation());
    // Puts back the sag of the moment, after the full sag above served for reading the seat. It
    // works on _motorbike, which therefore has to be assigned first.
    ApplySeatSuspension();
}

Routine RiderController::IdleProcess(ShowType showType) {
    _animation->Stop();
    if (showType == ShowType::None) co_return;
    _animation->Play(BaseIdle(isOnScooter() ? SCOOTER_BASE_IDLE : 1));
    if (showType == ShowType::IdleOnly) co_return;

    RandomCheck chainCheck = IDLE_ANIMATION_RANDOM_CHECK;
    while (true) {
        co_await Seconds(Random::Range(IDLE_ANIMATION_PLAY_MIN_TIME, IDLE_ANIMATION_PLAY_MAX_TIME));
        const int drawn = Random::Range(0, IDLE_BASE_ANIMATION_SIZE) + 1;
        // Base idle 5 is for scooters alone. Elsewhere a drawn 5 becomes 4, so 4 stands for two of
        // the five draws.
        const std::string baseIdle = BaseIdle(drawn == SCOOTER_BASE_IDLE && !isOnScooter() ? drawn - 1 : drawn);
        if (chainCheck.Check()) {
            PlayIdleChain();
            // Queued behind the chain, so the rider settles into a base idle once its last clip is
            // over.
            _animation->CrossFadeQueued(baseIdle);
        } else {
            _animation->CrossFade(baseIdle);
        }
        // Looks once a second until the base idle has its turn, so that the next pause of 5 to 10
        // seconds starts from there and not in the middle of a chain.
        do {
            co_await Seconds(1);
        } while (!_animation->IsPlaying(baseIdle));
    }
}

void RiderController::PlayIdleChain() {
    int last = DrawIdle();
    _animation->CrossFade(Idle(last));
    // The first clip fades in at once and the others wait in the queue. Each is redrawn until it
    // differs from the one before it, which always ends, since even a scooter leaves 1, 3, 4 and 5
    // to choose from.
    for (int more = Random::Range(0, IDLE_ANIMATION_PLAY_MIX_COUNT); more > 0; --more) {
        int next = last;
        while (next == last) next = DrawIdle();
        _animation->CrossFadeQueued(Idle(next));
        last = next;
    }
}

// Idle 2 fits neither a scooter nor a sport motorbike, and nobody stands up on a scooter.
int RiderController::DrawIdle() const {
    const bool sport = _motorbike && _motorbike->data && _motorbike->data->type == MotorbikeData::MotorbikeType::Sport;
    const int drawn = Random::Range(0, IDLE_ANIMATION_SIZE) + 1;
    // The neighbour takes over the draw, so on a sport motorbike both 2 and 3 give 3. Without a
    // motorbike or its record, the number stays as drawn.
    if (drawn == 2 && (sport || isOnScooter())) return 3;
    if (drawn == STANDING_IDLE && isOnScooter()) return STANDING_IDLE - 1;
    return drawn;
}

// One turn per standing idle: wait for the clip, ease the sag to zero, hold, ease it back. The
// last wait, for the clip to end, keeps the same clip from starting a second turn.
Routine RiderController::SeatSuspensionProcess(ShowType showType) {
    if (showType != ShowType::All) co_return;
    const std::string standing = Idle(STANDING_IDLE);
    while (true) {
        while (!_animation->IsPlaying(standing)) co_await NextFrame();
        co_await Seconds(SEAT_RELEASE_DELAY);
        while (!StepSeatSuspension(Vector3Tool::zero, Vector3Tool::zero)) co_await NextFrame();
        co_await Seconds(SEAT_RELEASE_TIME);
        while (!StepSeatSuspension(MotorbikeController::SEAT_SUSPENSION_POSITION_OFFSET,
                                   MotorbikeController::SEAT_SUSPENSION_ROTATION_OFFSET)) {
            co_await NextFrame();
        }
        while (_animation->IsPlaying(standing)) co_await NextFrame();
    }
}

bool RiderController::StepSeatSuspension(const Vector3& position, const Vector3& rotation) {
    const float step = Time::deltaTime() * SEAT_SUSPENSION_SPEED;
    Vector3& nowPosition = _motorbikeSeatSuspensionPositionOffset;
    Vector3& nowRotation = _motorbikeSeatSuspensionRotationOffset;
    nowPosition = Vector3Tool::LerpValue(nowPosition, position, step);
    nowRotation = Vector3Tool::LerpValue(nowRotation, rotation, step);
    ApplySeatSuspension();
    // Position and rotation must both have arrived, as either may get there first.
    return NearlyEqual(nowPosition, position) && NearlyEqual(nowRotation, rotation);
}

void RiderController::ApplySeatSuspension() {
    if (!_motorbike) return;
    _motorbike->modelOriginal->body->PositionFixed(_motorbikeSeatSuspensionPositionOffset);
    _motorbike->modelOriginal->body->RotateFixed(_motorbikeSeatSuspensionRotationOffset);
}

}  // namespace vantrel
