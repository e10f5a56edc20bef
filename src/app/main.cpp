#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <random>

#include "app/DesktopHost.h"
#include "app/Game.h"
#include "desktop/DataFolderLock.h"
#include "desktop/sound/OpenAlOutput.h"
#include "desktop/window/GameWindow.h"
#include "engine/graphics/Texture.h"
#include "engine/host/Application.h"
#include "engine/host/Host.h"
#include "engine/math/Random.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/SpriteAtlas.h"

namespace vantrel {
namespace {

constexpr int SMALLEST_SIDE = 160;
constexpr int LARGEST_SIDE = 16384;
constexpr const char* ICON_SPRITE = "Image - App Icon";
constexpr Vector2Int ICON_SIZE(126, 126);  ///< 128 with the sprite's clear margin.

struct Options {
    std::string dataFolder = DefaultDataFolder();
    GameWindow::Options window;
    std::uint64_t seed = std::random_device()();
};

void DescribeOptions(CLI::App& commandLine, Options& options) {
    commandLine.set_version_flag("--version", "Vantrel " VANTREL_VERSION);
    commandLine.add_option("--data-dir", options.dataFolder, "Folder of the saved game")
        ->type_name("DIR")
        ->capture_default_str();
    commandLine
        .add_option_function<std::array<int, 2>>("--size",
                                                 [&](const std::array<int, 2>& size) {
                                                     options.window.size = {size[0], size[1]};
                                                 })
        ->description("Size of the window, such as 1280x720")
        ->delimiter('x')
        ->check(CLI::Range(SMALLEST_SIDE, LARGEST_SIDE))
        ->option_text("WxH");
    commandLine.add_flag("--fullscreen", options.window.fullscreen, "Fill the display (F11 switches)");
    commandLine.add_option("--seed", options.seed, "Seed of the random numbers")->type_name("N");
}

std::string MessageLocale() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value && *value) return value;
    }
    return "C";
}

void Play(const Options& options) {
    const DataFolderLock lock(options.dataFolder);
    if (lock.heldByAnother()) {
        throw std::runtime_error(fmt::format("Another copy of Vantrel is using {}.", options.dataFolder));
    }
    GameWindow window(options.window);
    window.SetIcon(SpriteAtlas::GetTexture(ICON_SPRITE, ICON_SIZE)->image());
    InstallDesktopHost(options.dataFolder);
    Host::Install<SoundOutput>(OpenAlOutput::OpenDevice());
    Application::SetLocale(MessageLocale());
    Random::Seed(options.seed);
    RegisterGame();

    Scenes::Load(BOOT_SCENE);
    window.Run();
    Engine::Shutdown();
    Host::Install<SoundOutput>(nullptr);
}

}  // namespace
}  // namespace vantrel

int main(int argc, char** argv) {
    vantrel::Options options;
    CLI::App commandLine("Vantrel, a motorbike street-racing game.");
    vantrel::DescribeOptions(commandLine, options);
    CLI11_PARSE(commandLine, argc, argv);

    try {
        vantrel::Play(options);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
