/*
 * Registers the lobby's screens and keeps their static state in step with the game. Two handlers
 * do the second part: one runs when GameData restarts, the other when InGameManager reports that
 * the lobby has been left. Both pause the LobbyMonitor, so instance() must give one whenever
 * either event fires.
 */
#include "app/registry/Floors.h"
#include "data/GameData.h"
#include "engine/assets/Registry.h"
#include "race/flow/InGameManager.h"
#include "screens/lobby/LobbyMonitor.h"
#include "screens/lobby/UI_Lobby.h"
#include "screens/lobby/UI_Lobby_TotalInformation.h"
#include "screens/lobby/UI_Top.h"
#include "screens/lobby/UI_Tutorial.h"
#include "screens/lobby/events/UI_Event.h"
#include "screens/lobby/events/UI_EventPopup.h"
#include "screens/lobby/events/UI_Event_UILinker.h"
#include "screens/lobby/garage/UI_Garage.h"
#include "screens/lobby/garage/UI_MotorbikeStatus.h"
#include "screens/lobby/profile/UI_Capture.h"
#include "screens/lobby/profile/UI_User.h"
#include "screens/lobby/settings/UI_SelectCountry.h"
#include "screens/lobby/settings/UI_Setting.h"
#include "screens/lobby/showroom/LobbyCameraEffect.h"
#include "screens/lobby/startup/Initialize0.h"
#include "screens/lobby/startup/Initialize1.h"
#include "screens/lobby/startup/TitleRider.h"
#include "screens/lobby/startup/UI_Initialize.h"

namespace vantrel {
namespace {

/// The monitor rests until the next lobby: what it watches belongs to the player who is leaving.
void ForgetPlayer(const GameData::Restarting& restart) {
    // These are static members, which outlive the scene. Without a reset they would carry over to
    // the next start.
    UI_Initialize::skip = restart.initializeSkip;
    UI_Lobby::firstRun = true;
    // A factory reset leaves this flag as it was; any other restart clears it.
    if (!restart.factoryReset) UI_Lobby::ui_RaceLoad = false;
    LobbyMonitor::instance()->pause = true;
}

// Pauses the monitor as a restart does, but also marks the lobby as gone, which ForgetPlayer
// leaves alone.
void LeaveLobby() {
    LobbyMonitor::instance()->pause = true;
    LobbyMonitor::instance()->lobby = false;
}

}  // namespace

void RegisterLobbyScreens(Registry& registry) {
    registry.Add<Initialize0, Initialize1, UI_Initialize, TitleRider>();
    registry.Add<UI_Lobby, UI_Lobby_TotalInformation, UI_Top, UI_Tutorial, UI_User, UI_Capture>();
    registry.Add<LobbyMonitor, LobbyCameraEffect, AutoTouchRotationZoom>();
    registry.Add<UI_Garage, UI_MotorbikeStatus>();
    registry.Add<UI_Event, UI_Event_UILinker, UI_EventPopup>();
    registry.Add<UI_Setting, UI_SelectCountry, UI_SelectCountry::UILinker, UI_SelectCountry::FlagUILinker>();

    GameData::restarting().Add(ForgetPlayer);
    InGameManager::leftLobby().Add(LeaveLobby);
}

}  // namespace vantrel
