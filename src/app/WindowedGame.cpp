/*
 * Starts the game in a window and turns what goes wrong on the way into something the player can
 * read. RunWindowedGame opens the window, takes the lock on the data folder, and then lets Play
 * install the host, load the boot scene and run the window's loop. Window and lock both belong to
 * RunWindowedGame, so they outlive Play and are still there while a message is shown.
 */
#include "app/WindowedGame.h"

#include <cstdlib>
#include <optional>

#include "app/Game.h"
#include "app/StopNotice.h"
#include "desktop/DataFolderLock.h"
#include "desktop/DesktopShell.h"
#include "desktop/drawing/GlContext.h"
#include "desktop/sound/OpenAlOutput.h"
#include "engine/graphics/Texture.h"
#include "engine/host/Application.h"
#include "engine/host/Host.h"
#include "engine/math/Random.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/SpriteAtlas.h"

namespace vantrel {
namespace {

constexpr const char* ICON_SPRITE = "Image - App Icon";
constexpr Vector2Int ICON_SIZE(126, 126);  ///< 128 with the sprite's clear margin.

// The first variable that is set and not empty wins. With LC_ALL unset, LC_MESSAGES empty and
// LANG=de_DE.UTF-8, the result is de_DE.UTF-8.
std::string MessageLocale() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value && *value) return value;
    }
    return "C";
}

/// Keeps the data folder for this copy of the game alone, or throws the stop that says why it cannot.
void LockDataFolder(const std::string& folder, std::optional<DataFolderLock>& lock) {
    if (folder.empty()) throw StartFailure(StartFailure::Reason::NoHomeFolder);
    lock.emplace(folder);
    if (lock->heldByAnother()) throw StartFailure(StartFailure::Reason::AlreadyRunning, folder);
}

void Play(GameWindow& window, const WindowedGameOptions& options) {
    window.SetIcon(SpriteAtlas::GetTexture(ICON_SPRITE, ICON_SIZE)->image());
    InstallDesktopHost(options.dataFolder);
    Application::setPicturesPath(DesktopShell::PicturesFolder());
    Host::Install<SoundOutput>(OpenAlOutput::OpenDevice());
    // Seeded before the first scene loads, so that whatever the scene draws from Random follows
    // the seed in the options.
    Random::Seed(options.seed);
    Scenes::Load(BOOT_SCENE);
    window.Run();
    Engine::Shutdown();
}

}  // namespace

bool RunWindowedGame(const WindowedGameOptions& options) {
    const char* languages = std::getenv("LANGUAGE");
    Application::SetLocale(MessageLocale(), languages ? languages : "");
    RegisterGame();
    // The window needs no data folder, so it comes first: then it can show what is wrong with the folder.
    std::optional<GameWindow> window;
    std::exception_ptr noWindow;
    try {
        window.emplace(options.window);
    } catch (const DisplayError&) {
        // Held back for now, so that a problem with the folder is reported ahead of a missing
        // display.
        noWindow = std::current_exception();
    }

    std::optional<DataFolderLock> lock;
    bool hasStopped = false;
    try {
        LockDataFolder(options.dataFolder, lock);
        // Past this line the window exists, so Play may dereference it.
        if (noWindow) std::rethrow_exception(noWindow);
        Play(*window, options);
    } catch (const std::exception& error) {
        const std::optional<StartFailure> stop = StartFailure::Of(std::current_exception());
        if (!stop) {
            // The player reads the sentence here, and main prints it once more after the rethrow.
            window ? window->ShowError(error.what()) : GameWindow::ShowErrorWithoutWindow(error.what());
            throw;
        }
        TellWhyTheStartStopped(*stop, window ? &*window : nullptr);
        hasStopped = true;
    }
    Host::Install<SoundOutput>(nullptr);
    return !hasStopped;
}

}  // namespace vantrel
