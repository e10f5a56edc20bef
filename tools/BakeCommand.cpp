#include <CLI/CLI.hpp>

#include "Commands.h"
#include "content/pictures/CircuitPictures.h"
#include "content/pictures/ItemPictures.h"
#include "desktop/drawing/OffscreenDevice.h"
#include "engine/graphics/Graphics.h"
#include "engine/host/Host.h"
#include "engine/scene/Engine.h"

namespace vantrel {

void AddBakeCommand(CLI::App& app) {
    const auto folder = std::make_shared<std::string>();
    CLI::App* command = app.add_subcommand("bake", "Make what is too slow to make in play; the build runs this.");
    command->add_option("DIR", *folder, "Where to write it.")->required();
    command->callback([folder] {
        Host::Install<DrawingDevice>(CreateOffscreenDevice());
        if (!Graphics::hasDevice()) throw std::runtime_error("There is nothing to draw with.");
        CircuitPictures::BakeTitles(*folder);
        ItemPictures::Bake(*folder);
        Engine::Shutdown();
    });
}

}  // namespace vantrel
