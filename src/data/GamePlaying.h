#pragma once

#include <functional>
#include <string>
#include <vector>

#include "data/tables/RaceData.h"
#include "foundation/tools/EasyScriptableObject.h"

namespace vantrel {

/// Carries the chosen race from the race selection through the loading screen to the race and its result.
class GamePlaying : public EasyScriptableObject<GamePlaying> {
public:
    static constexpr const char* ASSET_PATH = "Prefab/Manager/GamePlaying";

    RaceType raceType = RaceType::Campaign;
    RaceData raceData;                     ///< a working copy; no race is chosen while its `mapName` is empty
    RaceData* realRaceData = nullptr;      ///< the table's own record, whose class goes by `raceType`
    std::vector<RaceData*> nextRaceDatas;  ///< the campaign races that a finish in the top three opens
    std::string retentionName;

    // The developer's switches.
    bool lobbyIgnoreCheck = false;
    bool inGameSkipIntro = false;
    bool inGameSkipSignal = false;
    bool inGameUserOnly = false;
    bool inGameUserAI = false;
    bool inGameAI_SameMotorbike = false;
    bool inGameSkipItem = false;
    bool inGameGUI = false;
    bool setupEnviroment = false;
    bool riderPositionSetup = false;
    bool captureMode = false;
    bool captureUIMode = true;

    static GamePlaying& instance() { return CachedInstance(); }
    void Describe(Fields& fields);

    void Initialize() { raceData.mapName.clear(); }
    /// Opens the race's scene; with `check`, only after the day's try and the helmets have been tested and spent. It is
    /// defined with the race screens, whose popups it opens.
    void StartRace(bool check, const std::function<void()>& onStart);
};

}  // namespace vantrel
