#include "foundation/tools/Timers.h"

#include <utility>

namespace vantrel {

void TimeToCount::Initialize(std::int64_t period) {
    checkTicks = period;
    Reset();
}

void TimeToCount::Reset() {
    ticks = WallClock::Now().ticks / unit;
    countTicks = checkTicks;
}

std::int64_t TimeToCount::Update() {
    const std::int64_t now = WallClock::Now().ticks / unit;
    const std::int64_t elapsed = now - std::exchange(ticks, now);
    if (checkTicks <= 0) return 0;

    const std::int64_t periods = elapsed / checkTicks;
    countTicks -= elapsed % checkTicks;
    if (countTicks <= 0) {
        countTicks += checkTicks;
        return periods + 1;
    }
    if (countTicks > checkTicks) {
        countTicks -= checkTicks;
        return periods - 1;
    }
    return periods;
}

}  // namespace vantrel
