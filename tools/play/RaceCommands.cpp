#include "play/Script.h"
#include "race/flow/InGameManager.h"
#include "support/KeyRider.h"

namespace vantrel {

namespace {

constexpr double LONGEST_RACE = 600;  ///< seconds

void Ride(Words& words) {
    const bool toTheFinish = words.empty();
    const double seconds = toTheFinish ? LONGEST_RACE : words.TakeNumber();
    const Ref<InGameManager> race = InGameManager::instance();
    if (!race || !race->userLink) throw ScriptError("no race is running");

    const auto isRacing = [&race] { return race && race->lapPosition < 0; };
    for (int frame = 0; frame * Script::FRAME_TIME < seconds && isRacing(); ++frame) {
        if (frame % KeyRider::FRAMES_PER_LOOK == 0) KeyRider::Look(*race);
        Script::RunFrames(1);
    }
    KeyRider::LetGo();
    if (toTheFinish && isRacing()) throw ScriptError("the race has not ended");
}

}  // namespace

void AddRaceCommands(Script& script) {
    script.Add("ride", Ride);
}

}  // namespace vantrel
