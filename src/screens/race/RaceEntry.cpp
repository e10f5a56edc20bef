/*
 * Checks, charges and starts the chosen race. With `check` set, `StartRace` refreshes the tries
 * and the helmets, stops with a popup when either falls short, and pays before it loads the scene;
 * without it, the race starts unpaid and untested. A race without a map name is ignored either
 * way.
 */
#include "screens/race/RaceEntry.h"

#include "data/GameData.h"
#include "data/GamePlaying.h"
#include "engine/scene/Scenes.h"
#include "foundation/storage/PlayerPrefsTool.h"
#include "foundation/ui/Dialogs.h"
#include "race/rider/RiderController.h"
#include "screens/lobby/shop/UI_PurchaseHelmet.h"
#include "screens/race/selection/UI_Race_WorldRecordPopup.h"

namespace vantrel {

bool RaceEntry::HasHelmetsFor(const RaceData& raceData) {
    if (GameData::instance().helmet.value() >= raceData.helmet) return true;
    Dialogs::Tell("Helmet is low.", [] { UI::Show<UI_PurchaseHelmet>(); });
    return false;
}

// Tests nothing itself, so `HasHelmetsFor` has to come first.
void RaceEntry::Pay(RaceType raceType, const RaceData& raceData) {
    GameData& data = GameData::instance();
    PlayerPrefsTool::Save([&] {
        if (raceType == RaceType::WorldRecord) {
            data.worldRecord.setValue(0);
            data.worldRecord.setDayTry(data.worldRecord.dayTry() - 1);
            data.worldRecord.UpdateDayTry();
        }
        data.helmet.Add(-raceData.helmet);
        data.helmet.UpdateCharge();
        return true;
    });
}

bool RaceEntry::OffersAutomaticDriving() {
    const GamePlaying& playing = GamePlaying::instance();
    if (playing.raceType == RaceType::Practice) return true;
    // A missing `realRaceData` counts as no star, so automatic driving is not offered.
    return playing.raceType == RaceType::Campaign && playing.realRaceData && playing.realRaceData->star > 0;
}

void GamePlaying::StartRace(bool check, const std::function<void()>& onStart) {
    if (raceData.mapName.empty()) return;
    GameData& data = GameData::instance();
    if (check) {
        data.worldRecord.UpdateDayTry();
        if (raceType == RaceType::WorldRecord && !data.worldRecord.isDayTry()) {
            UI_Race_WorldRecordPopup::Show(nullptr);
            return;
        }
        data.helmet.UpdateCharge();
        if (!RaceEntry::HasHelmetsFor(raceData)) return;
        RaceEntry::Pay(raceType, raceData);
    }
    // Reached only when no test refused the start, so `onStart` does not run for a race that is
    // turned down.
    if (onStart) onStart();
    data.selectRider()->ReadyPlayMotion();
    Scenes::Load(raceData.sceneName());
}

}  // namespace vantrel
