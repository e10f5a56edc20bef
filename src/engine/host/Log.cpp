/*
 * Passes log lines to spdlog, which prints them on standard error, and to the registered
 * listeners. The five public writing functions all end in `Write`, which holds one lock for both
 * steps, so that lines from several threads reach the listeners one at a time and in the printed
 * order.
 */
#include "engine/host/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <cstdlib>
#include <map>
#include <mutex>

namespace vantrel::Log {

namespace {

struct Output {
    spdlog::logger logger{"vantrel", std::make_shared<spdlog::sinks::stderr_sink_mt>()};
    // Recursive, because `Write` calls listeners with the lock held: one that logs in turn would
    // otherwise wait for itself.
    std::recursive_mutex mutex;
    std::map<int, std::function<void(Level, std::string_view)>> listeners;
    int lastListener = 0;

    Output() {
        logger.set_pattern("%l: %v");
        // The variable's presence alone counts, whatever its value.
        if (std::getenv("VANTREL_DEBUG")) logger.set_level(spdlog::level::debug);
    }
};

/// Never destroyed, so that destructors may log.
Output& TheOutput() {
    static auto* output = new Output();
    return *output;
}

spdlog::level::level_enum ToLibraryLevel(Level level) {
    // Indexed by the value of `Level`, so the order must match that enum's.
    constexpr spdlog::level::level_enum LEVELS[] = {spdlog::level::debug, spdlog::level::info, spdlog::level::warn,
                                                    spdlog::level::err};
    return LEVELS[static_cast<int>(level)];
}

void Write(Level level, std::string_view message) {
    Output& output = TheOutput();
    const std::lock_guard lock(output.mutex);
    // Passed with its length, as a view need not end in a zero, and as plain text, so that braces
    // in it are not read as a format.
    output.logger.log(ToLibraryLevel(level), spdlog::string_view_t(message.data(), message.size()));
    for (const auto& [number, listener] : output.listeners) listener(level, message);
}

}  // namespace

void Debug(std::string_view message) {
    Write(Level::Debug, message);
}

void Info(std::string_view message) {
    Write(Level::Info, message);
}

void Warning(std::string_view message) {
    Write(Level::Warning, message);
}

void Error(std::string_view message) {
    Write(Level::Error, message);
}

void Fatal(std::string_view message) {
    // Goes through `Write`, so listeners hear the message before the process ends.
    Error(message);
    std::abort();
}

void SetLevel(Level level) {
    TheOutput().logger.set_level(ToLibraryLevel(level));
}

int AddListener(std::function<void(Level, std::string_view)> listener) {
    Output& output = TheOutput();
    const std::lock_guard lock(output.mutex);
    // Counts up first, so the first number is 1, and a removed listener's number is not given out
    // again.
    output.listeners[++output.lastListener] = std::move(listener);
    return output.lastListener;
}

void RemoveListener(int listener) {
    const std::lock_guard lock(TheOutput().mutex);
    TheOutput().listeners.erase(listener);
}

}  // namespace vantrel::Log
