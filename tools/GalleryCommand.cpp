/*
 * Adds the "gallery" subcommand, which runs the motorbike, sound and circuit galleries in turn
 * with the same folder and the same name filter.
 */
#include <CLI/CLI.hpp>

#include "CircuitGallery.h"
#include "Commands.h"
#include "MotorbikeGallery.h"
#include "SoundGallery.h"
#include "desktop/drawing/OffscreenDevice.h"
#include "engine/host/Host.h"
#include "engine/math/Random.h"
#include "support/ScratchRun.h"

namespace vantrel {

void AddGalleryCommand(CLI::App& app) {
    struct Options {
        std::string folder;
        // Stays empty without the option, and an empty text is found in every name.
        std::string only;
    };
    const auto options = std::make_shared<Options>();
    CLI::App* command = app.add_subcommand("gallery", "Write pictures of the game's content.");
    command->add_option("DIR", options->folder, "Where to write them.")->required();
    command->add_option("--only", options->only, "Only what has this text in its name.");
    command->callback([options] {
        const ScratchRun run;
        // The fixed seed repeats the random draws, so pictures from two runs can be compared.
        Random::Seed(1);
        // The device has to be in place before the first gallery draws.
        Host::Install<DrawingDevice>(CreateOffscreenDevice());
        WriteMotorbikeGallery(options->folder, options->only);
        WriteSoundGallery(options->folder, options->only);
        WriteCircuitGallery(options->folder, options->only);
    });
}

}  // namespace vantrel
