#include "app/StopNotice.h"

#include <fmt/core.h>

#include <utility>

#include "desktop/window/GameWindow.h"
#include "engine/host/Application.h"
#include "engine/host/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scenes.h"
#include "foundation/text/Localization.h"
#include "foundation/ui/UI_Popup.h"

namespace vantrel {
namespace {

/// The boot scene's look, and nothing that touches the save or the settings.
constexpr const char* STOPPED_SCENE = "Stopped";
constexpr const char* QUIT = "QUIT";

/// At the popup's size the two hyphens of an option run together into one dash, which a player would type as such.
std::string SpaceOptionHyphens(std::string text) {
    constexpr std::string_view HYPHENS = "--";
    constexpr std::string_view SPACED = "-\u200A-";  // a hair space between them
    for (std::size_t at = text.find(HYPHENS); at != std::string::npos; at = text.find(HYPHENS, at + SPACED.size())) {
        text.replace(at, HYPHENS.size(), SPACED);
    }
    return text;
}

void CloseAndQuit(UI_Popup& popup, const std::string&) {
    popup.Close();
    Application::Quit();
}

/// The texts for standard error and for the screen, in the system's language, or the English one when even the
/// string table fails.
std::pair<std::string, std::string> Explain(const StartFailure& stop) {
    try {
        UseSystemLanguage();
        return {stop.text(), stop.screenText()};
    } catch (const std::exception& error) {
        Log::Warning(std::string("Cannot read the string table: ") + error.what());
        return {stop.what(), stop.what()};
    }
}

void ShowInPopup(GameWindow& window, const StartFailure& stop) {
    Engine::Abandon();
    Application::SetQuitAsked(nullptr);  // nothing of the run that stopped may hold the window's close up
    Engine::Start();
    UI::rootChannel = UI::RootChannel::_2D;
    Scenes::Load(STOPPED_SCENE);
    window.RunFrame();
    ShowStopPopup(stop);
    window.Run();
    Engine::Shutdown();
}

}  // namespace

UI_Popup* ShowStopPopup(const StartFailure& stop) {
    return UI_Popup::Show(stop.title(), SpaceOptionHyphens(stop.popupText()), {Localization::Get(QUIT)},
                          {UI_Popup::DEFAULT_BUTTON_HIGHLIGHT1_COLOR}, {UI_Popup::DEFAULT_BUTTON_LABLE_WHITE_COLOR},
                          CloseAndQuit, true, 0);
}

void TellWhyTheStartStopped(const StartFailure& stop, GameWindow* window) {
    const auto [text, shown] = Explain(stop);
    fmt::print(stderr, "{}\n", text);
    if (!window) return GameWindow::ShowErrorWithoutWindow(shown);
    try {
        ShowInPopup(*window, stop);
    } catch (const std::exception& error) {
        Log::Warning(std::string("Cannot show why in the game's own popup: ") + error.what());
        Engine::Abandon();
        window->ShowError(shown);
    }
}

}  // namespace vantrel
