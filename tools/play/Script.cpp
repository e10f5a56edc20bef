/*
 * Runs play script lines against the game. Run looks up a line's first word in the command map and
 * lets that command take the rest. ParseCondition does the same for conditions, but returns a
 * function that can be asked again and again. Waiting goes through the replaceable runFrame, and
 * mistakes and unmet expectations both leave as ScriptError.
 */
#include "play/Script.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/host/Application.h"
#include "engine/host/WallClock.h"

namespace vantrel {

namespace {

constexpr double DEFAULT_PATIENCE = 30;  ///< seconds

}  // namespace

Script::Script() {
    Add("wait", [](Words& words) { Wait(words.TakeNumber()); });
    Add("clock", [](Words& words) { WallClock::Advance(words.TakeNumber()); });
    Add("quit", [](Words& words) { words.TakeIf("terminated") ? Application::Quit() : Application::AskToQuit(); });
    Add("until", [this](Words& words) {
        const Condition condition = ParseCondition(words);
        // The condition has taken its own words by now, so a word left over is the patience:
        // "until quit 5" gives up after 5 seconds, "until quit" after 30.
        WaitUntil(condition, words.empty() ? DEFAULT_PATIENCE : words.TakeNumber());
    });
    Add("expect", [this](Words& words) {
        if (const Finding finding = ParseCondition(words)(); !finding.holds)
            throw ScriptError("found " + finding.found);
    });
    AddCondition("quit", [](Words&) {
        return [] {
            return Finding{Application::isQuitRequested(),
                           Application::isQuitRequested() ? "an end" : "a running game"};
        };
    });
}

void Script::Add(const std::string& name, std::function<void(Words& words)> command) {
    AddAnswering(name, [command = std::move(command)](Words& words, std::string&) { command(words); });
}

std::string Script::Run(const std::string& line) {
    Words words(line);
    if (words.empty()) return {};

    const std::string name = words.Take();
    const auto command = _commands.find(name);
    if (command == _commands.end()) throw ScriptError("there is no command '" + name + "'");
    std::string answer = "ok";
    command->second(words, answer);
    words.RequireEnd();
    return answer;
}

Script::Condition Script::ParseCondition(Words& words) const {
    const bool isNegated = words.TakeIf("no");
    const std::string name = words.Take();
    const auto parser = _conditions.find(name);
    if (parser == _conditions.end()) throw ScriptError("there is no condition '" + name + "'");
    return [isNegated, condition = parser->second(words)] {
        Finding finding = condition();
        // Negation flips the verdict but keeps the text: after a quit, "expect no quit" fails with
        // "found an end".
        finding.holds ^= isNegated;
        return finding;
    };
}

void Script::Wait(double seconds) {
    RunFrames(static_cast<int>(std::lround(seconds / FRAME_TIME)));
}

void Script::RunFrames(int count) {
    for (int frame = 0; frame < count && !Application::isQuitRequested(); ++frame) runFrame();
}

void Script::WaitUntil(const Condition& condition, double seconds) {
    // Looking costs more than a frame does, so a long wait looks less often.
    constexpr int FRAMES_WATCHED_CLOSELY = 120;
    constexpr int LATER_STRIDE = 6;
    for (int frames = 0;;) {
        const Finding finding = condition();
        if (finding.holds) return;
        // The count grows by the full stride even when a quit stops RunFrames early, so the loop
        // still reaches its limit.
        if (frames * FRAME_TIME >= seconds)
            throw ScriptError(fmt::format("after {} s, found {}", seconds, finding.found));
        // For the first 120 frames, two seconds, it looks after each one. After that it looks
        // every sixth, so it may notice a change up to five frames late.
        const int stride = frames < FRAMES_WATCHED_CLOSELY ? 1 : LATER_STRIDE;
        RunFrames(stride);
        frames += stride;
    }
}

}  // namespace vantrel
