#include "app/WindowedGame.h"

#include <fmt/core.h>

#include <cstdlib>

#include "app/Game.h"
#include "desktop/DataFolderLock.h"
#include "desktop/DesktopShell.h"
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

std::string MessageLocale() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value && *value) return value;
    }
    return "C";
}

}  // namespace

void RunWindowedGame(const WindowedGameOptions& options) {
    if (options.dataFolder.empty()) {
        throw std::runtime_error(
            "Vantrel can't tell where to keep your progress: neither XDG_DATA_HOME nor HOME holds an absolute path, "
            "and "
            "the system names no home folder for you. Set HOME, or start it with --data-dir DIR.");
    }
    const DataFolderLock lock(options.dataFolder);
    if (lock.heldByAnother()) {
        throw std::runtime_error(fmt::format("Another copy of Vantrel is using {}.", options.dataFolder));
    }
    GameWindow window(options.window);
    window.SetIcon(SpriteAtlas::GetTexture(ICON_SPRITE, ICON_SIZE)->image());
    InstallDesktopHost(options.dataFolder);
    Application::setPicturesPath(DesktopShell::PicturesFolder());
    Host::Install<SoundOutput>(OpenAlOutput::OpenDevice());
    Application::SetLocale(MessageLocale());
    Random::Seed(options.seed);
    RegisterGame();

    try {
        Scenes::Load(BOOT_SCENE);
        window.Run();
    } catch (const std::exception& error) {
        window.ShowError(error.what());
        throw;
    }
    Engine::Shutdown();
    Host::Install<SoundOutput>(nullptr);
}

}  // namespace vantrel
