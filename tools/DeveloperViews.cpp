/*
 * Keeps a table from the names of views to the functions that open them, and builds the "open"
 * subcommand on it. The subcommand checks the given name against the table's keys, registers a
 * handler that runs with each frame, and then starts the game. Once the lobby has held the focus
 * long enough, the handler opens the view through that same table.
 */
#include "DeveloperViews.h"

#include <CLI/CLI.hpp>
#include <map>

#include "Commands.h"
#include "app/WindowedGame.h"
#include "data/GameData.h"
#include "data/GameSetting.h"
#include "engine/graphics/Gizmos.h"
#include "engine/host/Log.h"
#include "engine/scene/Engine.h"
#include "screens/lobby/UI_Lobby.h"
#include "screens/lobby/admin/UI_AdminAudio.h"
#include "screens/lobby/admin/UI_AdminMotorbike.h"

namespace vantrel {

namespace {

void SpawnOverlay(const std::string& name, Transform* parent = nullptr) {
    Instantiate(*Resources::LoadTemplate("Prefab/Debug/" + name), parent);
}

// The message setting is forced on just for the call and then put back and saved, so the stored
// choice stays as it was. The coins and the oil are added by the callback that the lobby gets, not
// here.
void GrantReward() {
    constexpr int COINS = 5000;
    constexpr int OIL = 10;
    const bool showedMessage = std::exchange(GameSetting::instance().adminRewardMessage, true);
    UI_Lobby::ShowAdminReward([] {
        GameData::instance().coin.Add(COINS);
        GameData::instance().oil.Add(OIL);
    });
    GameSetting::instance().adminRewardMessage = showedMessage;
    GameSetting::instance().Save();
}

const std::map<std::string, void (*)()> VIEWS = {
    {"UI_AdminAudio", [] { UI::Show<UI_AdminAudio>(); }},
    {"UI_AdminMotorbike", [] { UI::Show<UI_AdminMotorbike>(); }},
    {"AdminReward", GrantReward},
    {"UI_PerformanceMonitor", [] { SpawnOverlay("UI_PerformanceMonitor", &UI::root()); }},
    {"PerformanceCheck", [] { SpawnOverlay("PerformanceCheck"); }},
    {"EventMonitor",
     [] {
         // Nothing here lowers the level again, so debug messages go on for the rest of the run.
         Log::SetLevel(Log::Level::Debug);
         SpawnOverlay("EventMonitor");
     }},
    {"Gizmos", [] { Engine::frameBegan().Add([](float) { Gizmos::RunPass(); }); }},
};

/// Opens the view when the lobby has first come to rest as the focus.
void OpenOverLobby(const std::string& name) {
    constexpr float REST_TIME = 0.5f;
    // The lambda is mutable because it keeps the time between frames in its own `rested`.
    Engine::frameBegan().Add([name, rested = 0.0f](float deltaTime) mutable {
        // Past the limit `rested` no longer changes, so the view opens once, even if the lobby
        // gets the focus again later.
        if (rested >= REST_TIME) return;
        // A frame without the lobby in focus sets the sum back to 0. Rests of 0.3 s and 0.3 s with
        // a break between do not open the view; 0.5 s in a row does.
        rested = dynamic_cast<UI_Lobby*>(UI::focus.get()) ? rested + deltaTime : 0;
        if (rested >= REST_TIME) DeveloperViews::Open(name);
    });
}

}  // namespace

std::vector<std::string> DeveloperViews::names() {
    std::vector<std::string> all;
    all.reserve(VIEWS.size());
    for (const auto& [name, open] : VIEWS) all.push_back(name);
    return all;
}

bool DeveloperViews::Open(const std::string& name) {
    const auto view = VIEWS.find(name);
    if (view != VIEWS.end()) view->second();
    return view != VIEWS.end();
}

void AddOpenCommand(CLI::App& app) {
    // The callback runs during parsing, when this function has long returned. The shared pointers
    // keep the option targets alive until then.
    const auto name = std::make_shared<std::string>();
    const auto options = std::make_shared<WindowedGameOptions>();
    CLI::App& open = *app.add_subcommand("open", "Start the game with a developer's screen or overlay over the lobby");
    // A wrong name already fails in parsing, so the handler can ignore the result of `Open`.
    open.add_option("NAME", *name)->required()->check(CLI::IsMember(DeveloperViews::names()));
    open.add_option("--data-dir", options->dataFolder, "Folder of the saved game")->capture_default_str();
    open.callback([name, options] {
        OpenOverLobby(*name);
        RunWindowedGame(*options);
    });
}

}  // namespace vantrel
