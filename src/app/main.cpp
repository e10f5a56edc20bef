/*
 * Reads the command line into WindowedGameOptions, runs the game and turns the outcome into an
 * exit code. An option that is left out keeps the default that the struct gave it.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <cstdlib>

#include "app/WindowedGame.h"

namespace vantrel {
namespace {

constexpr int SMALLEST_SIDE = 160;
constexpr int LARGEST_SIDE = 16384;

// The command line keeps references to the options and writes to them while it parses, so they
// must outlive it.
void DescribeOptions(CLI::App& commandLine, WindowedGameOptions& options) {
    commandLine.set_version_flag("--version", "Vantrel " VANTREL_VERSION);
    commandLine.add_option("--data-dir", options.dataFolder, "Folder of the saved game")
        ->type_name("DIR")
        ->capture_default_str();
    commandLine
        .add_option_function<std::array<int, 2>>("--size",
                                                 [&](const std::array<int, 2>& size) {
                                                     // For 1280x720 the text is split at the x, and each
                                                     // number is checked against the range before this
                                                     // runs with {1280, 720}.
                                                     options.window.size = {size[0], size[1]};
                                                 })
        ->description("Size of the window, such as 1280x720")
        ->delimiter('x')
        ->check(CLI::Range(SMALLEST_SIDE, LARGEST_SIDE))
        ->option_text("WxH");
    commandLine.add_flag("--fullscreen", options.window.fullscreen, "Fill the display (F11 switches)");
    commandLine.add_option("--seed", options.seed, "Seed of the random numbers")->type_name("N");
}

}  // namespace
}  // namespace vantrel

int main(int argc, char** argv) {
    vantrel::WindowedGameOptions options;
    CLI::App commandLine("Vantrel, a motorbike street-racing game.");
    vantrel::DescribeOptions(commandLine, options);
    // Returns from main by itself after --help, --version or a bad argument.
    CLI11_PARSE(commandLine, argc, argv);

    try {
        // False means that the player has already read the reason, so nothing is printed.
        if (!vantrel::RunWindowedGame(options)) return EXIT_FAILURE;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
