#include "data/GameRealtimeManager.h"

#include <fmt/core.h>

#include "data/GameData.h"
#include "data/GameSetting.h"
#include "engine/host/Application.h"
#include "engine/host/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Markup.h"
#include "foundation/audio/AudioController.h"
#include "foundation/storage/PlayerPrefs.h"
#include "foundation/storage/PlayerPrefsTool.h"
#include "foundation/text/ErrorReason.h"
#include "foundation/text/Localization.h"
#include "foundation/text/PathText.h"
#include "foundation/tools/CTime.h"
#include "foundation/tools/Timers.h"
#include "foundation/tools/WaitConditions.h"
#include "foundation/tools/stringTool.h"
#include "foundation/ui/UI_Popup.h"
#include "foundation/ui/UI_Wait.h"
#include "services/gameservices/GameServiceHelper.h"

namespace vantrel {

namespace {

constexpr const char* SAVE_FAILED_MESSAGE =
    "Your progress could not be saved to {0}: {1}.\nThe game keeps it and saves it as soon as it can.";
/// Before the player's quit, which the failure holds back once.
constexpr const char* SAVE_FAILED_AT_QUIT_MESSAGE =
    "Your progress could not be saved to {0}: {1}.\nThe game stays open, so that it is not lost. Quit again to leave "
    "without saving it.";
/// On standard error, once the game has ended.
constexpr const char* SAVE_FAILED_AT_END_MESSAGE =
    "Your progress could not be saved to {0}: {1}.\nWhat was played since the last save that worked is lost.";
constexpr const char* CHANGE_KEPT_MESSAGE =
    "Another program, perhaps a sync from another computer, changed your save file during play.\nThat version is kept "
    "as {0}.\nYour save file holds the progress made on this computer.";

/// A path in a popup's text: shortened, and with its brackets taken as text rather than markup.
std::string Shown(const std::string& path) {
    return Markup::Escape(PathText::Shortened(path));
}

bool IsInRace() {
    return Scenes::activeName().find("InGame") != std::string::npos;
}

}  // namespace

void GameRealtimeManager::Created() {
    mainThread = std::this_thread::get_id();
    // Only the manager of a run that has started may hold the quit up: none is made for it.
    Application::SetQuitAsked([] {
        if (GameRealtimeManager* manager = ExistingInstance()) return manager->QuitAsked();
        Application::Quit();
    });
    Brenth::PlayerPrefs::saveFailed().Add(*this, [this](std::error_code error, const std::string& file) {
        _failure = error;
        _failedFile = file;
        if (!_isQuitting && !_isTellingBeforeQuit) StartRoutine(TellSaveFailed(error, file));
    });
    Brenth::PlayerPrefs::changeKeptAside().Add(*this, [this](const std::string& aside) {
        // Nothing is drawn any more once the game quits: standard error is all there is left to tell it on.
        if (_isQuitting) {
            const std::string text =
                stringTool::Format(Localization::Get(CHANGE_KEPT_MESSAGE), {PathText::Escaped(aside)});
            fmt::print(stderr, "{}\n", text);
        } else {
            StartRoutine(TellChangeKeptAside(aside));
        }
    });
}

Routine GameRealtimeManager::TellSaveFailed(std::error_code error, std::string file) {
    // A save may fail in the middle of a screen's work, and a popup in a race would take the rider's hands off the
    // bars: it waits for the next frame, and for the race to end.
    co_await NextFrame();
    co_await WaitTrue(IsInRace);
    if (!Brenth::PlayerPrefs::isFailing()) co_return;
    UI_Popup::ShowOK(UI_Popup::DEFAULT_TITLE,
                     stringTool::Format(Localization::Get(SAVE_FAILED_MESSAGE), {Shown(file), ErrorReason(error)}),
                     true, 0);
}

Routine GameRealtimeManager::TellChangeKeptAside(std::string aside) {
    co_await NextFrame();
    co_await WaitTrue(IsInRace);
    UI_Popup::ShowOK(UI_Popup::DEFAULT_TITLE,
                     stringTool::Format(Localization::Get(CHANGE_KEPT_MESSAGE), {Shown(aside)}), true, 0);
}

void GameRealtimeManager::SaveAll() {
    PlayerPrefsTool::Save([] {
        GameSetting::instance().Save();
        GameData::instance().Save();
        return true;
    });
}

void GameRealtimeManager::ApplicationQuit() {
    if (!std::exchange(applicationQuit, true)) StartRoutine(QuitProcess());
}

void GameRealtimeManager::ApplicationPaused(bool paused) {
    Screen::neverSleep = true;
    if (std::exchange(applicationPause, paused) == paused) return;
    if (auto* audio = IsInRace() ? nullptr : AudioController::instance()) audio->allVolume = paused ? 0 : 1;
    if (paused) SaveAll();
}

void GameRealtimeManager::ApplicationQuitting() {
    SingletonMonoBehaviour::ApplicationQuitting();
    _isQuitting = true;
    SaveAll();
    // Nothing is drawn any more once the game quits: standard error is all there is left to tell it on.
    if (Brenth::PlayerPrefs::isFailing()) {
        fmt::print(stderr, "{}\n",
                   stringTool::Format(Localization::Get(SAVE_FAILED_AT_END_MESSAGE),
                                      {PathText::Escaped(_failedFile), ErrorReason(_failure)}));
    }
}

void GameRealtimeManager::QuitAsked() {
    if (_isTellingBeforeQuit || applicationQuit) return Application::Quit();
    StartRoutine(QuitOnceSaved());
}

Routine GameRealtimeManager::QuitOnceSaved() {
    co_await SaveBeforeQuit();
    if (!_isQuitHeld) Application::Quit();
}

Routine GameRealtimeManager::SaveBeforeQuit() {
    _isTellingBeforeQuit = true;
    const std::optional<std::string> aside = Brenth::PlayerPrefs::KeepChangedFile();
    if (aside) co_await Tell(stringTool::Format(Localization::Get(CHANGE_KEPT_MESSAGE), {Shown(*aside)}));
    SaveAll();
    if (!Brenth::PlayerPrefs::isFailing()) _hasHeldQuit = false;
    _isQuitHeld = Brenth::PlayerPrefs::isFailing() && !std::exchange(_hasHeldQuit, true);
    if (_isQuitHeld) {
        co_await Tell(stringTool::Format(Localization::Get(SAVE_FAILED_AT_QUIT_MESSAGE),
                                         {Shown(_failedFile), ErrorReason(_failure)}));
    }
    _isTellingBeforeQuit = false;
}

Routine GameRealtimeManager::Tell(std::string text) {
    co_await NextFrame();  // after the popup that asked to quit has closed
    _isPopupOpen = true;
    UI_Popup::ShowOK(
        UI_Popup::DEFAULT_TITLE, text, [this] { _isPopupOpen = false; }, true, 0);
    co_await WaitTrue([this] { return _isPopupOpen; });
}

Routine GameRealtimeManager::QuitProcess() {
    co_await SaveBeforeQuit();
    if (std::exchange(_isQuitHeld, false)) {
        applicationQuit = false;
        co_return;
    }
    UI_Wait::Show(nullptr, 0);
    GameServiceHelper::CancelLoadScoresRequest();
    TimeCount timeOut(QUIT_TIME_OUT, false);
    while (GameServiceHelper::isLoadScoresRequestProcess() && !timeOut.Update(CTime::deltaTime())) {
        co_await NextFrame();
    }
    Application::Quit();
}

}  // namespace vantrel
