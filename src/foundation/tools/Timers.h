#pragma once

#include <cstdint>

#include "engine/host/WallClock.h"

namespace vantrel {

/// A phase that runs from 0 to `limitTime` seconds and starts over.
struct TimeLoop {
    float elapsedTime = 0;
    float limitTime = 0;

    TimeLoop() = default;
    explicit TimeLoop(float limitTime) : limitTime(limitTime) {}

    void Reset() { elapsedTime = 0; }

    /// Returns the phase. It wraps at most once in a call.
    float Update(float deltaTime) {
        elapsedTime += deltaTime;
        if (elapsedTime > limitTime) elapsedTime -= limitTime;
        return elapsedTime;
    }
};

/// Reports once in every period of `checkTime` seconds, and keeps the remainder so that it does not drift.
struct TimeCount {
    float elapsedTime = 0;
    float checkTime = 0;

    TimeCount() = default;
    /// With `firstCall`, the first update reports at once.
    TimeCount(float checkTime, bool firstCall) : checkTime(checkTime) { Reset(firstCall); }

    void Reset(bool firstCall) { elapsedTime = firstCall ? checkTime : 0; }

    bool Update(float deltaTime) {
        elapsedTime += deltaTime;
        if (elapsedTime < checkTime) return false;
        elapsedTime -= checkTime;
        return true;
    }
};

/// Counts periods of whole seconds on the wall clock.
struct TimeToCount {
    std::int64_t unit = DateTime::TICKS_PER_SECOND;
    std::int64_t ticks = 0;       ///< the last reading of the clock, in units
    std::int64_t countTicks = 0;  ///< units left of the current period, 1..checkTicks
    std::int64_t checkTicks = 0;  ///< the period, in units

    explicit TimeToCount(std::int64_t checkTicks = 0) { Initialize(checkTicks); }

    void Initialize(std::int64_t period);
    void Reset();

    /// The number of periods that ended since the last reading; negative when the clock was set back, and 0 without
    /// a period.
    std::int64_t Update();

    /// The time left of the current period.
    DateTime time() const { return {countTicks * unit}; }
};

}  // namespace vantrel
