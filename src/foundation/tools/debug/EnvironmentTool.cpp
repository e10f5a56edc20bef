/*
 * Reads the process's memory counters from the Linux proc filesystem and converts pages to bytes,
 * next to a process id and a monotonic clock.
 */
#include "foundation/tools/debug/EnvironmentTool.h"

#include <unistd.h>

#include <chrono>
#include <fstream>

namespace vantrel::EnvironmentTool {

namespace {

struct Pages {
    std::int64_t total = 0;
    std::int64_t resident = 0;
    std::int64_t shared = 0;
};

Pages ReadPages() {
    Pages pages;
    // The order matters: the file lists total, resident and shared pages first. If it can't be
    // opened, the counts stay 0.
    std::ifstream("/proc/self/statm") >> pages.total >> pages.resident >> pages.shared;
    return pages;
}

}  // namespace

int currentProcess() {
    return getpid();
}

std::int64_t totalMemory() {
    return ReadPages().total * getpagesize();
}

std::int64_t usedMemory() {
    // One read serves both counts, so they belong to the same moment.
    const Pages pages = ReadPages();
    return (pages.resident - pages.shared) * getpagesize();
}

double realTime() {
    // The clock's starting point is arbitrary; only differences between two readings mean
    // something.
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace vantrel::EnvironmentTool
