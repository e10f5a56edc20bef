/*
 * Runs the game under a script, without a window: a line goes to the Script, its answer is
 * printed, and an error in the game's log fails the line. Playthrough holds the data folder and
 * its lock for one run; it starts the engine, installs the host and adds the commands before it
 * loads the scene. The two command-line entries and PlayDrawingNowAndThen fill Options and hand
 * them to it, and differ in what Script::runFrame does for a frame. A `restart` replaces the whole
 * process, and the state of the run goes along as command-line arguments.
 */
#include <fmt/format.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "play/Play.h"

#include "Commands.h"
#include "app/DesktopHost.h"
#include "app/StartFailure.h"
#include "desktop/DataFolderLock.h"
#include "desktop/drawing/OffscreenDevice.h"
#include "engine/graphics/Graphics.h"
#include "engine/host/Application.h"
#include "engine/host/Host.h"
#include "engine/host/Log.h"
#include "engine/host/Screen.h"
#include "engine/host/WallClock.h"
#include "engine/math/Random.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scenes.h"
#include "play/Script.h"
#include "support/ScratchFolder.h"

namespace vantrel {

namespace {

namespace fs = std::filesystem;

// Seed, clock, size and locale have fixed defaults, so a run without options does not take them
// from the machine. A field that has to outlive a `restart` must also be passed on in Restart and
// declared in AddPlayCommand.
struct Options {
    std::string script;
    std::string dataFolder;
    std::uint64_t seed = 1;
    std::string clock = "2026-03-11 12:00:00";
    std::array<int, 2> size{1280, 720};
    std::string locale = "en_US";
    std::string languages;  ///< The desktop's list of preferred languages, as in $LANGUAGE.
    std::string scene = BOOT_SCENE;
    /// What to print for a line that succeeded, in place of its answer.
    std::function<std::string(const std::string& line)> rewriteAnswer;
    bool quiet = false;  ///< Prints nothing but errors.
    // A run hands these two to the process that goes on after a `restart`.
    bool isFolderTemporary = false;
    // An index into the list that ReadLines builds, with includes unrolled, and not a line number
    // of the file.
    std::size_t linesDone = 0;
};

// `place` is file:number where the text was read, so an error within an include names the included
// file.
struct Line {
    std::string text;
    std::string place;
};

/// The script's lines, with those of each `include FILE [TIMES]` in its place.
void ReadLines(const fs::path& file, std::vector<Line>& lines, int depth = 0) {
    // Ends the recursion of a file that includes itself, directly or through others. The script
    // itself is at depth 0, so eight levels below it are read and the ninth is refused.
    constexpr int DEEPEST_INCLUDE = 8;
    std::ifstream input(file);
    if (!input || depth > DEEPEST_INCLUDE) throw ScriptError("Cannot read the script " + file.string() + ".");

    std::string text;
    for (int number = 1; std::getline(input, text); ++number) {
        // Includes are unrolled before the first command runs, so one that cannot be read stops
        // the script before it has done anything.
        if (text.starts_with("include ")) {
            Words words(text);
            words.Take();
            // A relative name counts from the folder of the including file, not from the working
            // directory; an absolute one replaces that folder.
            const fs::path included = file.parent_path() / words.Take();
            // `include lap.txt 3` adds the lines of lap.txt three times; 0 or a negative number
            // adds none and does not open the file.
            for (int times = words.empty() ? 1 : static_cast<int>(words.TakeNumber()); times > 0; --times) {
                ReadLines(included, lines, depth + 1);
            }
        } else {
            lines.push_back({text, fmt::format("{}:{}", file.string(), number)});
        }
    }
}

/// One run of the game under a script.
class Playthrough {
public:
    explicit Playthrough(Options options) : _options(std::move(options)) {
        // An empty option means a fresh folder that belongs to this run. After a `restart` the
        // folder comes by name with the flag already set, so the last process still removes it.
        if (_options.dataFolder.empty()) {
            _options.dataFolder = MakeScratchFolder();
            _options.isFolderTemporary = true;
        }
        Application::SetLocale(_options.locale, _options.languages);
        _lock.emplace(_options.dataFolder);
        // Thrown before the listener is added: the destructor does not run for an object whose
        // constructor throws, and a listener left behind would hold a dead `this`.
        if (_lock->heldByAnother()) throw StartFailure(StartFailure::Reason::AlreadyRunning, _options.dataFolder);
        _listener = Log::AddListener([this](Log::Level level, std::string_view message) {
            // The first error stays until Answer takes it; those that follow in the meantime are
            // dropped.
            if (level == Log::Level::Error && _loggedError.empty()) _loggedError = message;
        });
    }

    // Runs when a failed line's exception unwinds through the run, but not across execv, which is
    // how a temporary folder survives a `restart`.
    ~Playthrough() {
        Log::RemoveListener(_listener);
        // Takes up a failure to delete the folder, which as an exception out of a destructor would
        // end the program.
        std::error_code error;
        if (_options.isFolderTemporary) fs::remove_all(_options.dataFolder, error);
    }

    void Run() {
        StartGame();
        // On standard input an error is printed and the next line goes on; in a file the first
        // error ends the run.
        _options.script == "-" ? RunStandardInput() : RunFile();
        Engine::Shutdown();
    }

private:
    void StartGame() {
        Engine::Start();  // after any run that this process has ended
        InstallDesktopHost(_options.dataFolder);
        // A clock from the command line has already been parsed by the option's check, so the
        // result is used without a test. Clock, seed and size are set before the scene loads, for
        // its first code to find them.
        WallClock::Set(*DateTime::Parse(_options.clock));
        Random::Seed(_options.seed);
        Screen::setDisplaySize({_options.size[0], _options.size[1]});

        AddScreenCommands(_script);
        AddRaceCommands(_script);
        AddPlayerCommands(_script);
        AddEnduranceCommands(_script);
        AddLanguageCommands(_script);
        AddServiceCommands(_script);
        AddLobbyCommands(_script);
        // Added here and not with the other commands because it needs this run's options and lock.
        _script.Add("restart", [this](Words& words) { Restart(words); });

        Scenes::Load(_options.scene);
        // One frame goes by before the first line, so the script meets a scene that has had a
        // step.
        Script::RunFrames(1);
    }

    /// Prints the line's answer, and returns its error, if any. An error in the game's log counts as one.
    std::optional<std::string> Answer(const std::string& line) {
        // Only a ScriptError becomes an answer; other exceptions leave the run, even on standard
        // input.
        try {
            const std::string answer = _script.Run(line);
            // The exchange empties the stored error, so it is charged to one line. An error logged
            // while the scene was loading falls on the first line.
            if (!_loggedError.empty()) throw ScriptError("the game logged: " + std::exchange(_loggedError, {}));
            // std::endl flushes each answer, so a program that feeds standard input can wait for
            // it before sending its next line.
            if (!answer.empty() && !_options.quiet)
                std::cout << (_options.rewriteAnswer ? _options.rewriteAnswer(line) : answer) << std::endl;
            return std::nullopt;
        } catch (const ScriptError& error) {
            std::cout << "error: " << error.what() << std::endl;
            return error.what();
        }
    }

    void RunStandardInput() {
        // Quitting is tested before the read, so once a line has made the game quit, no further
        // input is waited for.
        for (std::string line; !Application::isQuitRequested() && std::getline(std::cin, line);) Answer(line);
    }

    void RunFile() {
        std::vector<Line> lines;
        ReadLines(_options.script, lines);
        while (_options.linesDone < lines.size()) {
            // Counted before the line runs, because a `restart` never comes back here. If it is
            // the fifth line, the new process is given 5 and goes on at index 5, the sixth;
            // counted afterwards, it would restart for ever.
            const Line& line = lines[_options.linesDone++];
            if (const auto error = Answer(line.text)) throw ScriptError(line.place + ": " + line.text + ": " + *error);
        }
    }

    /// `restart [killed] [SECONDS]` ends the game, and goes on in a fresh process that many seconds later.
    void Restart(Words& words) {
        // The new process finds its place by counting the lines of a file it reads again, which
        // standard input does not allow.
        if (_options.script == "-") throw ScriptError("only a script file can restart the game");
        // With `killed` the engine gets no shutdown, so the new process finds the folder as the
        // game had left it at that moment.
        if (!words.TakeIf("killed")) Engine::Shutdown();
        // Has to come before WallClock::Now() is read for the `--clock` argument below.
        if (!words.empty()) WallClock::Advance(words.TakeNumber());
        // Frees the folder, whose lock the new process asks for as it starts.
        _lock.reset();
        // Answered here, since a successful execv does not return to Answer; the flush matters as
        // well, because buffered output would be lost with the old process.
        std::cout << "ok" << std::endl;

        // The seed goes up by one, so a run begun with seed 1 continues with 2 and does not draw
        // the same random numbers over again.
        std::vector<std::string> arguments{"vantrel-dev",
                                           "play",
                                           "--data-dir=" + _options.dataFolder,
                                           fmt::format("--seed={}", _options.seed + 1),
                                           "--clock=" + WallClock::Now().ToString(),
                                           fmt::format("--size={}x{}", _options.size[0], _options.size[1]),
                                           "--locale=" + _options.locale,
                                           "--scene=" + _options.scene,
                                           fmt::format("--temporary={}", _options.isFolderTemporary),
                                           fmt::format("--lines-done={}", _options.linesDone),
                                           _options.script};
        // Inserted in front of the last element, which keeps the script's name at the end.
        if (!_options.languages.empty()) arguments.insert(arguments.end() - 1, "--languages=" + _options.languages);
        std::vector<char*> pointers;
        pointers.reserve(arguments.size() + 1);
        // These pointers lead into the strings of `arguments`, so that list must not change from
        // here on. execv finds its end by the null pointer added last.
        for (std::string& argument : arguments) pointers.push_back(argument.data());
        pointers.push_back(nullptr);
        // /proc/self/exe is the running program itself, whatever the working directory. execv
        // returns only when it fails, so the throw below needs no condition.
        execv("/proc/self/exe", pointers.data());
        throw ScriptError("the program cannot be started again");
    }

    Options _options;
    // Optional because the folder is settled only in the constructor's body, and because Restart
    // has to let go of the lock early.
    std::optional<DataFolderLock> _lock;
    Script _script;
    int _listener = 0;
    std::string _loggedError;
};

/// Plays, and tells a stop of the start as the windowed game does on standard error: in the system's language.
void PlayTellingStops(const Options& options) {
    try {
        Playthrough(options).Run();
    } catch (const std::exception&) {
        // An exception in which `Of` finds no stop goes on unchanged.
        const std::optional<StartFailure> stop = StartFailure::Of(std::current_exception());
        if (!stop) throw;
        // Must precede text(), so that the message is made in the system's language and not in
        // that of the script's locale.
        UseSystemLanguage();
        throw ScriptError(stop->text());
    }
}

}  // namespace

void AddBenchPlayCommand(CLI::App& bench) {
    const auto options = std::make_shared<Options>();
    CLI::App& play = *bench.add_subcommand("play", "Draw every frame of a script, and print each line's slowest frame");
    play.add_option("SCRIPT", options->script)->required()->check(CLI::ExistingFile);
    play.add_option("--data-dir", options->dataFolder, "Folder of the saved game; by default an empty, temporary one");
    play.callback([options] {
        Host::Install<DrawingDevice>(CreateOffscreenDevice());
        // The slowest frame of a line, and how much of it went on the game's step before the drawing.
        using Milliseconds = std::chrono::duration<double, std::milli>;
        Milliseconds slowest{};
        Milliseconds slowestStep{};
        // Times the step alone and the whole frame with its drawing: a step of 3 ms and a drawing
        // of 9 ms count as a frame of 12 ms.
        Script::runFrame = [&] {
            const auto start = std::chrono::steady_clock::now();
            Engine::Step(Script::FRAME_TIME);
            const auto stepped = std::chrono::steady_clock::now();
            Host::Get<DrawingDevice>().DrawUnseen(Graphics::PlanFrame());
            const Milliseconds took = std::chrono::steady_clock::now() - start;
            // The step kept is that of the slowest frame, not the slowest step: after frames of 12
            // ms (step 3) and 10 ms (step 8) the line shows 12.0 and 3.0.
            if (took > slowest) {
                slowest = took;
                slowestStep = stepped - start;
            }
        };
        // Reading the times sets them back to zero, so frames already reported do not count for a
        // later line.
        options->rewriteAnswer = [&](const std::string& line) {
            return fmt::format("{:7.1f} ms  step {:5.1f}  {}", std::exchange(slowest, {}).count(),
                               std::exchange(slowestStep, {}).count(), line);
        };
        Playthrough(*options).Run();
    });
}

void PlayDrawingNowAndThen(const std::string& script) {
    constexpr int DRAWN_EVERY = 4;  ///< Frames; a screen takes longer than this to open or to change its look.
    // The counter lives in the lambda, so frames 0, 4, 8 and so on are drawn while each one is
    // stepped. The function replaced is kept, to be put back after the run.
    const auto stepOnly = std::exchange(Script::runFrame, [frame = 0]() mutable {
        Engine::Step(Script::FRAME_TIME);
        if (frame++ % DRAWN_EVERY == 0) Host::Get<DrawingDevice>().DrawUnseen(Graphics::PlanFrame());
    });
    Options options;
    options.script = script;
    options.quiet = true;
    Playthrough(options).Run();
    Script::runFrame = stepOnly;
}

void AddPlayCommand(CLI::App& app) {
    // Shared with the callback, because the parser fills the options and calls back after this
    // function has returned.
    const auto options = std::make_shared<Options>();
    CLI::App& play = *app.add_subcommand("play", "Play the game by a script, with no window (see docs/testing.md)");
    play.add_option("SCRIPT", options->script, "A file of commands, or - for standard input")->required();
    play.add_option("--data-dir", options->dataFolder, "Folder of the saved game; by default an empty, temporary one");
    play.add_option("--seed", options->seed, "Seed of the random numbers")->capture_default_str();
    play.add_option("--clock", options->clock, "The wall clock at the start")
        ->capture_default_str()
        ->check([](const std::string& text) { return DateTime::Parse(text) ? "" : "expected YYYY-MM-DD HH:MM:SS"; });
    // `800x600` is split at the x into the two numbers, and the range applies to each of them.
    play.add_option("--size", options->size, "Size of the display")
        ->delimiter('x')
        ->check(CLI::Range(160, 16384))
        ->option_text("WxH");
    play.add_option("--locale", options->locale, "The system's locale, such as ko_KR");
    play.add_option("--languages", options->languages, "The desktop's preferred languages, as LANGUAGE gives them");
    play.add_option("--scene", options->scene, "The scene to start in");
    // An empty group keeps these two options out of the help; Restart is what passes them.
    play.add_option("--temporary", options->isFolderTemporary)->group("");
    play.add_option("--lines-done", options->linesDone)->group("");
    play.callback([options] { PlayTellingStops(*options); });
}

}  // namespace vantrel
