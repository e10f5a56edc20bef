// What every front end sets up before the first frame, with or without a window.
#pragma once

#include <filesystem>

#include "desktop/services/LocalGameService.h"

namespace vantrel {

/// The scene that the game starts in.
inline constexpr const char* BOOT_SCENE = "Initialize0";

/// "vantrel" in $XDG_DATA_HOME, or else in ~/.local/share, where ~ is $HOME or else the user's home in the system's
/// user database. Variables that do not hold an absolute path are passed over. Empty when none is found.
std::filesystem::path DefaultDataFolder();

/// How the local game service tells the player of its file: in the player's language, with the path as a player is
/// shown it.
LocalGameService::Words GameServiceWords();

/// Installs the desktop's side of the phone's services, keeping their files in `dataFolder`. Throws `StartFailure`
/// when the folder cannot be made or written.
void InstallDesktopHost(const std::filesystem::path& dataFolder);

}  // namespace vantrel
