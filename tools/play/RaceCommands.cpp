/*
 * Rides the running race for a script, with KeyRider working the keys, until a bend, a given time
 * or the finish.
 */
#include "play/Script.h"
#include "race/flow/InGameManager.h"
#include "race/flow/LinkController.h"
#include "race/motorbike/MotorbikeController.h"
#include "race/road/RoadData.h"
#include "support/KeyRider.h"

namespace vantrel {

namespace {

constexpr double LONGEST_RACE = 600;  ///< seconds

bool IsBeforeABend(const InGameManager& race) {
    const int line = race.userLink->motorbike->roadLineIndex;
    return race.roadData->datas.at(line).drivingGuide != RoadData::DrivingGuide::Forward;
}

void Ride(Words& words) {
    const bool toABend = words.TakeIf("bend");
    const bool toTheFinish = !toABend && words.empty();
    const double seconds = toABend || toTheFinish ? LONGEST_RACE : words.TakeNumber();
    const Ref<InGameManager> race = InGameManager::instance();
    if (!race || !race->userLink) throw ScriptError("no race is running");

    // The race is tested again before each frame, since a frame may end it.
    const auto isRacing = [&race] { return race && race->lapPosition < 0; };
    for (int frame = 0; frame * Script::FRAME_TIME < seconds && isRacing(); ++frame) {
        if (frame % KeyRider::FRAMES_PER_LOOK == 0) KeyRider::Look(*race);
        // Judged before the frame runs, so the keys just chosen for the bend still take effect in
        // one last frame.
        const bool hasArrived = toABend && IsBeforeABend(*race);
        Script::RunFrames(1);
        if (hasArrived) break;
    }
    // Keys left down would go on acting in the script's next commands.
    KeyRider::LetGo();
    if (toTheFinish && isRacing()) throw ScriptError("the race has not ended");
}

}  // namespace

void AddRaceCommands(Script& script) {
    script.Add("ride", Ride);
}

}  // namespace vantrel
