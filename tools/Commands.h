#pragma once

// The subcommands of vantrel-dev. Each adds itself with its options and a callback; a callback fails by throwing.

namespace CLI {
class App;
}

namespace vantrel {

void AddBenchPlayCommand(CLI::App& bench);
void AddCheckCommand(CLI::App& app);
void AddOpenCommand(CLI::App& app);
void AddPlayCommand(CLI::App& app);
void AddBenchCommand(CLI::App& app);
void AddGalleryCommand(CLI::App& app);
void AddBakeCommand(CLI::App& app);

}  // namespace vantrel
