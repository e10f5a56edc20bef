#pragma once

#include <functional>
#include <string>
#include <string_view>

/// The game's log, on standard error. Any thread may write to it.
namespace vantrel::Log {

enum class Level { Debug, Info, Warning, Error };

void Debug(std::string_view message);
void Info(std::string_view message);
void Warning(std::string_view message);
void Error(std::string_view message);
/// For a broken promise of the program itself: logs and aborts.
[[noreturn]] void Fatal(std::string_view message);

/// Lines below this level are not printed. At first it is `Info`, or `Debug` when $VANTREL_DEBUG is set.
void SetLevel(Level level);
/// Hears every line, printed or not, on the thread that wrote it. Returns a number for `RemoveListener`.
int AddListener(std::function<void(Level, std::string_view)> listener);
void RemoveListener(int listener);

}  // namespace vantrel::Log
