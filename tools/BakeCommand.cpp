#include <CLI/CLI.hpp>

#include "Commands.h"
#include "app/TrialRace.h"
#include "content/pictures/CircuitPictures.h"
#include "content/pictures/ItemPictures.h"
#include "data/GameSetting.h"
#include "desktop/drawing/OffscreenDevice.h"
#include "engine/graphics/Graphics.h"
#include "engine/host/Host.h"
#include "engine/scene/Engine.h"
#include "support/ScratchRun.h"

namespace vantrel {
namespace {

/// Draws the grid of every circuit at every graphics level, before and after the start, so that the graphics driver
/// compiles the programs of a race now and keeps them: a software renderer would otherwise spend a second or two on
/// them while the first race of each circuit loads.
void WarmTheDriver() {
    const ScratchRun run;
    for (const std::string& map : TrialRace::MapNames()) {
        for (const GameSetting::Graphics level : {GameSetting::Graphics::VeryLow, GameSetting::Graphics::Low,
                                                  GameSetting::Graphics::Medium, GameSetting::Graphics::High}) {
            GameSetting::instance().graphics = level;
            TrialRace race({.mapName = map, .class_ = "SS", .withScreens = true});
            Host::Get<DrawingDevice>().DrawUnseen(Graphics::PlanFrame());
            race.Start();
            race.Step();
            Host::Get<DrawingDevice>().DrawUnseen(Graphics::PlanFrame());
        }
    }
}

}  // namespace

void AddBakeCommand(CLI::App& app) {
    const auto folder = std::make_shared<std::string>();
    CLI::App* command = app.add_subcommand("bake", "Make what is too slow to make in play; the build runs this.");
    command->add_option("DIR", *folder, "Where to write it.")->required();
    command->callback([folder] {
        Host::Install<DrawingDevice>(CreateOffscreenDevice());
        if (!Graphics::hasDevice()) throw std::runtime_error("There is nothing to draw with.");
        CircuitPictures::BakeTitles(*folder);
        ItemPictures::Bake(*folder);
        WarmTheDriver();
        Engine::Shutdown();
    });
}

}  // namespace vantrel
