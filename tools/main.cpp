/*
 * Builds the command line and runs the chosen subcommand, whose callback is called inside `parse`,
 * so its exceptions end in the handlers here.
 */
#include <CLI/CLI.hpp>

#include "Commands.h"
#include "app/Game.h"
#include "engine/host/Log.h"

int main(int argc, char** argv) {
    using namespace vantrel;

    CLI::App app("The developer's tool for Vantrel.");
    // Exactly one subcommand must be given.
    app.require_subcommand(1);
    AddPlayCommand(app);
    AddCheckCommand(app);
    AddOpenCommand(app);
    AddBenchCommand(app);
    AddGalleryCommand(app);
    AddBakeCommand(app);

    try {
        // Must precede `parse`, since the callbacks already use the game.
        RegisterGame();
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // A request for help also arrives as a `ParseError`; `exit` prints it and returns 0.
        return app.exit(error);
    } catch (const std::exception& error) {
        Log::Error(error.what());
        return 1;
    }
    return 0;
}
