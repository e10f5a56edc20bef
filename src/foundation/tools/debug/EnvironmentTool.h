#pragma once

#include <cstdint>

/// What the operating system says of this process.
namespace vantrel::EnvironmentTool {

int currentProcess();
/// The virtual size, bytes.
std::int64_t totalMemory();
/// The resident memory that it shares with no other process, bytes.
std::int64_t usedMemory();
/// Seconds on a clock that nothing in the game can stop or set.
double realTime();

}  // namespace vantrel::EnvironmentTool
