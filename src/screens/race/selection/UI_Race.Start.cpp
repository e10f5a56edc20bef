// The checks that a race must pass, and the hand-over to the loading scene.
#include "screens/race/selection/UI_Race.h"

#include "data/GameData.h"
#include "data/GamePlaying.h"
#include "foundation/audio/AudioObject.h"
#include "foundation/text/Localization.h"
#include "foundation/tools/stringTool.h"
#include "foundation/ui/Dialogs.h"
#include "foundation/ui/UI_Popup.h"
#include "screens/lobby/UI_Lobby.h"
#include "screens/race/RaceEntry.h"
#include "screens/race/selection/UI_Race_WorldRecordPopup.h"
#include "services/gameservices/GameServiceHelper.h"

namespace vantrel {
namespace {

/// Why the player may not enter the race, or nothing.
std::optional<std::string> Refusal(const RaceData& race) {
    // The first reason found is the one told: the level, then the lock, then the motorbike's
    // class.
    GameData& data = GameData::instance();
    if (data.level.value() < race.level) {
        return stringTool::Format(Localization::Get("{0} level can be a challenge."), {std::to_string(race.level)});
    }
    if (race.star == RaceData::LOCKED) return "You must complete the previous campaign.";
    const std::string& ridden = data.selectPurchaseMotorbike()->data->class_;
    // An empty class admits any motorbike. Otherwise the classes must be equal, so a higher one is
    // refused as well.
    if (!race.class_.empty() && GameData::ClassCompareTo(ridden, race.class_) != 0) {
        return stringTool::Format(Localization::Get("{0} class motorbike can be a challenge."), {race.class_});
    }
    return std::nullopt;
}

void Enter(RaceType raceType, RaceData& raceData, const UI_Race::OnStart& onStart) {
    // Paying comes before the copy, so whatever it changes in the race is in the copy too.
    RaceEntry::Pay(raceType, raceData);
    GamePlaying& playing = GamePlaying::instance();
    playing.raceType = raceType;
    playing.raceData.Copy(raceData);
    // This points at the race's own record while raceData is a copy, so the record must outlive
    // the race.
    playing.realRaceData = &raceData;
    UI_Lobby::ui_RaceLoad = true;
    // Runs only for a race that is really entered, so a refused or declined start logs no helmet
    // use.
    if (onStart) onStart();
    UI_Lobby::LoadLevel("Loading", UI_Lobby::BGM);
}

}  // namespace

bool UI_Race::PassesStartChecks(RaceType raceType, const RaceData& raceData) {
    if (const auto refusal = Refusal(raceData)) {
        Dialogs::Tell(*refusal);
        return false;
    }

    // Forces the day's tries up to date, so that the test below does not judge by an old count.
    UpdateTryRefresh(true);
    if (raceType == RaceType::WorldRecord && !GameData::instance().worldRecord.isDayTry()) {
        // The popup may call back when this screen has gone, which is why the callback tests its
        // reference first.
        ui_Popup = UI_Race_WorldRecordPopup::Show([screen = Ref(*this)] {
            if (screen) screen->UpdateTryRefresh(true);
        });
        return false;
    }
    // A race without a map name is refused without a message from here.
    return RaceEntry::HasHelmetsFor(raceData) && !raceData.mapName.empty();
}

void UI_Race::StartRace(RaceType raceType, RaceData& raceData, OnStart onStart,
                        bool worldRecordGameServiceLoginConfirm) {
    if (!PassesStartChecks(raceType, raceData)) return;
    if (!worldRecordGameServiceLoginConfirm) return Enter(raceType, raceData, onStart);

    // The race is captured by reference and must still exist when the player answers; the callback
    // is copied.
    Dialogs::Confirm(GameServiceHelper::text_login1,
                     [raceType, &raceData, onStart] { Enter(raceType, raceData, onStart); });
}

}  // namespace vantrel
