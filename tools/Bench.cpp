/*
 * Adds the `bench` command, which measures a race that the computer rides and prints the figures
 * as JSON. The command line fills a BenchOptions, and RunRace builds the race from it, steps it to
 * the end and samples time and allocations around every step. Drawing is optional and, when
 * chosen, counts towards the frame times.
 */
#include <sys/resource.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <iostream>
#include <nlohmann/json.hpp>

#include <fmt/format.h>

#include "Commands.h"
#include "app/TrialRace.h"
#include "data/GameSetting.h"
#include "desktop/drawing/OffscreenDevice.h"
#include "engine/graphics/Graphics.h"
#include "engine/host/Host.h"
#include "engine/math/Random.h"
#include "engine/scene/Engine.h"
#include "support/AllocationCount.h"
#include "support/ScratchRun.h"

namespace vantrel {
namespace {

using Clock = std::chrono::steady_clock;
using Json = nlohmann::ordered_json;

struct BenchOptions {
    TrialRace::Options race;
    std::uint64_t seed = 1;
    std::string draw;  ///< A graphics level, or empty for no drawing.
};

const std::map<std::string, GameSetting::Graphics> GRAPHICS_LEVELS{{"verylow", GameSetting::Graphics::VeryLow},
                                                                   {"low", GameSetting::Graphics::Low},
                                                                   {"medium", GameSetting::Graphics::Medium},
                                                                   {"high", GameSetting::Graphics::High}};

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Takes the sample at the rounded-down index, without interpolating: of 200 samples, a share of
// 0.99 gives 197.01 and so index 197. It reorders the vector, which does no harm to a second call
// for another share, but the order of the frames is lost. The vector must not be empty.
template <class T>
T Percentile(std::vector<T>& samples, double share) {
    const auto chosen = samples.begin() + static_cast<long>(share * static_cast<double>(samples.size() - 1));
    std::ranges::nth_element(samples, chosen);
    return *chosen;
}

double PeakMemoryMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives this figure in KiB. It is the peak of the whole process, so loading counts as
    // well as riding.
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

Json DescribeRacers(const TrialRace& race) {
    Json racers = Json::array();
    for (const TrialRace::Record& record : race.records()) {
        racers.push_back({{"finished", record.finished},
                          {"totalTime", record.totalTime},
                          {"bestLap", record.bestLap},
                          {"wallHits", record.wallHits},
                          {"offRoadShare", record.offRoadShare()}});
    }
    return racers;
}

// Takes the options by value, since drawing changes them.
void RunRace(BenchOptions options) {
    const ScratchRun run;
    // Seeded before the race is built, so that random draws made during loading follow the seed
    // too.
    Random::Seed(options.seed);
    const bool draws = !options.draw.empty();
    if (draws) {
        // The screens, the device and the graphics level must be settled before the race is
        // constructed below.
        options.race.withScreens = true;
        Host::Install<DrawingDevice>(CreateOffscreenDevice());
        GameSetting::instance().graphics = GRAPHICS_LEVELS.at(options.draw);
    }

    const Clock::time_point loadStart = Clock::now();
    TrialRace race(options.race);
    if (draws)
        Host::Get<DrawingDevice>().DrawUnseen(Graphics::PlanFrame());  // Meshes, textures and shaders go to the device.
    const double loadSeconds = SecondsSince(loadStart);

    std::vector<double> frameMs;
    std::vector<std::size_t> allocations;
    race.Start();
    // Drawn before the clock of the race starts, so that the first picture after the start is in
    // neither the load time nor the frame times.
    if (draws) Host::Get<DrawingDevice>().DrawUnseen(Graphics::PlanFrame());
    const Clock::time_point raceStart = Clock::now();
    // The body runs before the first test, so there is at least one sample for Percentile.
    do {
        const Clock::time_point frameStart = Clock::now();
        const std::size_t allocationsBefore = AllocationCount();
        race.Step();
        if (draws) Host::Get<DrawingDevice>().DrawUnseen(Graphics::PlanFrame());
        // The difference is taken before push_back can grow the vector, and the next frame takes a
        // new starting count, so the bookkeeping's own allocations stay out of the figures.
        allocations.push_back(AllocationCount() - allocationsBefore);
        frameMs.push_back(1000 * SecondsSince(frameStart));
    } while (!race.isOver());
    const double wallSeconds = SecondsSince(raceStart);

    const Json report{{"racers", DescribeRacers(race)},
                      {"simulatedSeconds", race.seconds()},
                      {"wallSeconds", wallSeconds},
                      {"loadSeconds", loadSeconds},
                      {"frameMs", {{"median", Percentile(frameMs, 0.5)}, {"p99", Percentile(frameMs, 0.99)}}},
                      {"allocationsPerFrame", Percentile(allocations, 0.5)},
                      {"peakMemoryMiB", PeakMemoryMiB()},
                      {"stateHash", fmt::format("{:016x}", race.stateHash())}};
    std::cout << report.dump(2) << '\n';
}

}  // namespace

void AddBenchCommand(CLI::App& app) {
    CLI::App& bench = *app.add_subcommand("bench", "Measure races and screens.")->require_subcommand(1);
    bench.add_subcommand("maps", "Print the names of the maps.")->callback([] {
        for (const std::string& name : TrialRace::MapNames()) std::cout << name << '\n';
    });

    AddBenchPlayCommand(bench);

    // Shared with the callback, because parsing fills the options and runs the race after this
    // function has returned.
    const auto options = std::make_shared<BenchOptions>();
    CLI::App& race =
        *bench.add_subcommand("race", "Let the computer ride a whole race, and print the figures as JSON.");
    race.add_option("--map", options->race.mapName, "The map's name")->required();
    race.add_option("--class", options->race.class_, "The motorbikes' class")
        ->required()
        ->check(CLI::IsMember({"C", "B", "A", "S", "SS"}));
    race.add_option("--racers", options->race.racers, "How many ride")->check(CLI::Range(1, 10));
    race.add_option("--laps", options->race.laps, "How many laps")->check(CLI::Range(1, 99));
    race.add_option("--seed", options->seed, "The random seed");
    race.add_option("--step", options->race.step, "Seconds in a frame")->check(CLI::Range(0.001, 0.1));
    // Admits just the keys of GRAPHICS_LEVELS, so the lookup in RunRace finds its level. Without
    // the option the string stays empty, which means no drawing.
    race.add_option("--draw", options->draw, "Draw every frame at this level, with the HUD")
        ->check(CLI::IsMember(GRAPHICS_LEVELS));
    race.callback([options] { RunRace(*options); });
}

}  // namespace vantrel
