#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/scene/Engine.h"
#include "play/Words.h"

namespace vantrel {

/// The language of play scripts: the commands, and the conditions that `expect` and `until` take. docs/testing.md lists
/// them.
class Script {
public:
    static constexpr float FRAME_TIME = 1 / 60.f;

    /// Takes its arguments, does its work, and fails by throwing. It may replace the answer, which is "ok".
    using Command = std::function<void(Words& words, std::string& answer)>;

    struct Finding {
        bool holds;
        std::string found;  ///< what is there instead, for the error
    };
    using Condition = std::function<Finding()>;
    using ConditionParser = std::function<Condition(Words& words)>;

    Script();

    void Add(const std::string& name, std::function<void(Words& words)> command);
    void AddAnswering(const std::string& name, Command command) { _commands[name] = std::move(command); }
    void AddCondition(const std::string& name, ConditionParser parser) { _conditions[name] = std::move(parser); }

    /// Runs one line and returns its answer, which is empty for a blank line.
    std::string Run(const std::string& line);

    /// Runs one frame. A benchmark replaces it to draw and to time them.
    static inline std::function<void()> runFrame = [] { Engine::Step(FRAME_TIME); };

    /// Runs frames, unless the game has quit.
    static void Wait(double seconds);
    static void RunFrames(int count);
    static void WaitUntil(const Condition& condition, double seconds);

private:
    Condition ParseCondition(Words& words) const;

    std::map<std::string, Command> _commands;
    std::map<std::string, ConditionParser> _conditions;
};

// The groups of commands.
void AddScreenCommands(Script& script);
void AddPlayerCommands(Script& script);
void AddRaceCommands(Script& script);
void AddEnduranceCommands(Script& script);
void AddLanguageCommands(Script& script);
/// Also installs the services that they steer.
void AddServiceCommands(Script& script);
void AddLobbyCommands(Script& script);

/// Reads `VALUE`, `> NUMBER`, `< NUMBER`, `has TEXT` or `starts TEXT`.
std::function<bool(const std::string&)> TakeComparison(Words& words);

}  // namespace vantrel
