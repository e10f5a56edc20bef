/*
 * Registers the screens for choosing a race, loading it, riding it and seeing the result, and
 * hooks them to the game's events. The race's manager and GameData raise the events, and the
 * handlers here show a screen or reset the static state of UI_Race.
 */
#include "app/registry/Floors.h"

#include "content/pictures/CampaignPictures.h"
#include "data/GameData.h"
#include "engine/assets/Registry.h"
#include "race/flow/InGameManager.h"
#include "screens/race/UI_Loading.h"
#include "screens/race/hud/KeyLegend.h"
#include "screens/race/hud/UI_InGame_Intro.h"
#include "screens/race/hud/UI_InGame_Main.h"
#include "screens/race/hud/UI_InGame_Pause.h"
#include "screens/race/result/UI_InGame_Result.h"
#include "screens/race/result/UI_RewardMessage.h"
#include "screens/race/selection/UI_Race.h"
#include "screens/race/selection/UI_RaceRewardExplain.h"
#include "screens/race/selection/UI_Race_UILinker.h"
#include "screens/race/selection/UI_Race_WorldRecordRecordUILinker.h"
#include "screens/race/selection/UI_SetWorldRecordPublicProfileMessage.h"

namespace vantrel {

void RegisterRaceScreens(Registry& registry) {
    registry.Add<UI_Race, UI_Race_UILinker, UI_Race_CampaignGroupUILinker, UI_Race_WorldRecordRecordUILinker>();
    registry.Add<UI_RaceRewardExplain, UI_RaceRewardExplain_UILinker, UI_SetWorldRecordPublicProfileMessage>();
    registry.Add<UI_Loading, UI_InGame_Intro, UI_InGame_Main, UI_InGame_Pause, UI_InGame_Result, UI_RewardMessage>();
    registry.Add<KeyLegend>();
    SpriteAtlas::AddProvider(CampaignPictures::Find);

    InGameManager::leftLobby().Add([] { UI_Race::setWorldRecordPublicProfileMessage = true; });
    // This is what brings up the intro: the manager reports that the grid is ready, and the screen
    // is shown in answer.
    InGameManager::gridReady().Add([] { UI::Show<UI_InGame_Intro>(); });
    GameData::restarting().Add([](const GameData::Restarting&) {
        // A restart puts the selection back on its reset tab as well, whereas leaving the lobby
        // sets only the message flag.
        UI_Race::showInsideIndex = UI_Race::RESET_TAB;
        UI_Race::setWorldRecordPublicProfileMessage = true;
    });
}

}  // namespace vantrel
