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

/// Runs the game in a window until it quits, and returns true. A start that stops (`StartFailure`) tells the player
/// why, and returns false once they have read it. Any other failure throws, with one sentence for the player.
bool RunWindowedGame(const WindowedGameOptions& options);

}  // namespace vantrel
