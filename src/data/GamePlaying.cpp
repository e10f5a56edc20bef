/*
 * Hands the race type, the working copy of the race and the developer's switches to `fields` under
 * their own names. `realRaceData`, `nextRaceDatas` and `retentionName` are not described, and a
 * field added to the class stays out until it is listed here.
 */
#include "data/GamePlaying.h"

namespace vantrel {

void GamePlaying::Describe(Fields& fields) {
    fields.Add("raceType", raceType);
    fields.Add("raceData", raceData);
    fields.Add("lobbyIgnoreCheck", lobbyIgnoreCheck);
    fields.Add("inGameSkipIntro", inGameSkipIntro);
    fields.Add("inGameSkipSignal", inGameSkipSignal);
    fields.Add("inGameUserOnly", inGameUserOnly);
    fields.Add("inGameUserAI", inGameUserAI);
    fields.Add("inGameAI_SameMotorbike", inGameAI_SameMotorbike);
    fields.Add("inGameSkipItem", inGameSkipItem);
    fields.Add("inGameGUI", inGameGUI);
    fields.Add("setupEnviroment", setupEnviroment);
    fields.Add("riderPositionSetup", riderPositionSetup);
    fields.Add("captureMode", captureMode);
    fields.Add("captureUIMode", captureUIMode);
}

}  // namespace vantrel
