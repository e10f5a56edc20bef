#include <CLI/CLI.hpp>

#include "Commands.h"
#include "app/TrialRace.h"
#include "content/pictures/CircuitPictures.h"
#include "content/pictures/ItemPictures.h"
#include "data/GameSetting.h"
#include "desktop/drawing/DriverWarmUp.h"
#include "desktop/drawing/OffscreenDevice.h"
#include "engine/graphics/Graphics.h"
#include "engine/host/Host.h"
#include "engine/host/Log.h"
#include "engine/scene/Engine.h"
#include "play/Play.h"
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

/// Opens the lobby's screens by `script`, for the same reason. Warming is worth no failed build.
void WarmTheDriver(const std::string& script) {
    try {
        Host::Install<DrawingDevice>(CreateOffscreenDevice());
        PlayDrawingNowAndThen(script);
    } catch (const std::exception& error) {
        Log::Warning(std::string("The screens were not drawn ahead: ") + error.what());
    }
    Host::Install<DrawingDevice>(nullptr);
}

}  // namespace

void AddBakeCommand(CLI::App& app) {
    const auto folder = std::make_shared<std::string>();
    const auto screens = std::make_shared<std::string>();
    CLI::App* command = app.add_subcommand("bake", "Make what is too slow to make in play; the build runs this.");
    command->add_option("DIR", *folder, "Where to write it.")->required();
    command->add_option("--screens", *screens, "A script that opens the lobby's screens, to draw them ahead")
        ->check(CLI::ExistingFile);
    command->callback([folder, screens] {
        Host::Install<DrawingDevice>(CreateOffscreenDevice());
        if (!Graphics::hasDevice()) throw std::runtime_error("There is nothing to draw with.");
        CircuitPictures::BakeTitles(*folder);
        ItemPictures::Bake(*folder);
        DriverWarmUp::SetOn(true);
        WarmTheDriver();
        if (!screens->empty()) WarmTheDriver(*screens);
        DriverWarmUp::SetOn(false);
        Engine::Shutdown();
    });
}

}  // namespace vantrel
