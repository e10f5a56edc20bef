// The game service's menu, with the cloud copy of the save file.
#include "screens/lobby/UI_Lobby.h"
#include "data/GameData.h"
#include "data/GameRealtimeManager.h"
#include "data/GameSetting.h"
#include "engine/widgets/Sprite.h"
#include "foundation/storage/PlayerPrefs.h"
#include "foundation/ui/Dialogs.h"
#include "foundation/ui/UI_Popup.h"
#include "foundation/ui/UI_Wait.h"
#include "screens/lobby/showroom/LobbyCameraEffect.h"
#include "services/gameservices/GameServiceHelper.h"

namespace vantrel {
namespace {

// Only the answer "2" runs `onYes`; any other button just closes the popup. `onYes` runs before
// the popup closes, so whatever it opens comes up while the question is still there.
void Confirm(const char* question, std::function<void()> onYes) {
    const auto onAnswer = [onYes = std::move(onYes)](UI_Popup& popup, const std::string& button) {
        if (button == "2") onYes();
        popup.Close();
    };
    UI_Popup::ShowNoYES(UI_Popup::DEFAULT_TITLE, question, onAnswer, true)->SetContentsColor(ColorTool::white);
    LobbyCameraEffect::instance()->setAutoRotation(true);
}

// The order matters: SaveAll runs before the text is taken from PlayerPrefs, so the upload is
// built from what that save left behind.
void SaveCloud() {
    const Ref<UI_Wait> wait = UI_Wait::Show();
    GameRealtimeManager::SaveAll();
    const auto onResult = [wait](bool success) {
        // The result may arrive after the wait window has gone, hence the test before closing it.
        if (wait) wait->Close();
        Dialogs::Tell(success ? GameServiceHelper::text_saveCloud2 : GameServiceHelper::text_saveCloud3);
    };
    GameServiceHelper::SaveCloud(UI_Lobby::CLOUD_FILENAME, Brenth::PlayerPrefs::lastBuildSaveContents(), onResult);
}

/// Nothing of the old state may be saved over the copy: the settings are read from it at once, and the lobby, whose
/// top bar recharges the helmets, stops.
void RestartFrom(const std::string& saveText, UI_Lobby* lobby) {
    // The lobby may be null here, and the restart then goes on without it.
    if (lobby) lobby->setVisible(false);
    // Parse must come before Load, or the settings would be read from the old values.
    Brenth::PlayerPrefs::Parse(saveText);
    GameSetting::instance().Load();
    GameData::instance().Restart(true, false, false);
}

// Three things must hold: the text can be read, it is marked whole, and its table has at least one
// entry. A readable text with an empty table is refused, so the game can't restart from nothing.
bool HoldsAWholeState(const std::string& saveText) {
    const std::optional<SaveText::Contents> contents = SaveText::Read(saveText);
    return contents && contents->whole && contents->table.size() > 0;
}

void LoadCloud(Ref<UI_Lobby> lobby) {
    const Ref<UI_Wait> wait = UI_Wait::Show();
    GameServiceHelper::LoadCloud(UI_Lobby::CLOUD_FILENAME, [wait, lobby](bool success, const std::string& saveText) {
        if (wait) wait->Close();
        // A successful download with no text gets its own message. This test has to come first,
        // since the next one would report an empty text as a failure. Up to RestartFrom the local
        // state is untouched.
        if (success && saveText.empty()) return Dialogs::Tell(GameServiceHelper::text_loadCloud2);
        if (!success || !HoldsAWholeState(saveText)) return Dialogs::Tell(GameServiceHelper::text_loadCloud3);
        RestartFrom(saveText, lobby);
    });
}

}  // namespace

void UI_Lobby::SetUpGameServiceMenu() {
    UI_gameService = UI_googlePlayGames;
    UI_gameServiceIcon->setSpriteName(GameServiceHelper::image_service);
    UI_gameServiceIcon->setColor(GameServiceHelper::image_color_service);

    // A reference into the settings, so closing the menu for a signed-out player changes the
    // stored setting too.
    bool& isOpen = GameSetting::instance().gameServiceMenu;
    if (!GameServiceHelper::isAuthenticated()) isOpen = false;
    UI_gameService->SetActive(isOpen);
}

void UI_Lobby::UI_OnGameServiceClick() {
    bool& isOpen = GameSetting::instance().gameServiceMenu;
    // Being signed in is asked for only when opening; an open menu can be closed either way.
    if (!isOpen && !GameServiceHelper::isAuthenticated()) return Dialogs::Tell(GameServiceHelper::text_login2);
    isOpen = !isOpen;
    UI_gameService->SetActive(isOpen);
}

void UI_Lobby::UI_OnGameServiceAchievementClick() {
    GameServiceHelper::ShowAchievementsUI();
}

void UI_Lobby::UI_OnGameServiceLeaderboardClick() {
    GameServiceHelper::ShowLeaderboardUI();
}

void UI_Lobby::UI_OnGameServiceSaveCloudClick() {
    Confirm(GameServiceHelper::text_saveCloud1, SaveCloud);
}

void UI_Lobby::UI_OnGameServiceLoadCloudClick() {
    // The lobby is held by a Ref because the answer and the download both come after this method
    // has returned.
    Confirm(GameServiceHelper::text_loadCloud1, [lobby = Ref(this)] { LoadCloud(lobby); });
}

}  // namespace vantrel
