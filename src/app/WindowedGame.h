#pragma once

#include <random>
#include <string>

#include "app/DesktopHost.h"
#include "desktop/window/GameWindow.h"

namespace vantrel {

struct WindowedGameOptions {
    std::string dataFolder = DefaultDataFolder();
    GameWindow::Options window;
    std::uint64_t seed = std::random_device()();
};

/// Runs the game in a window until it quits. When it cannot start, it throws with one sentence for the player.
void RunWindowedGame(const WindowedGameOptions& options);

}  // namespace vantrel
