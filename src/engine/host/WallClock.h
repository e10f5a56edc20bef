#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>

namespace vantrel {

/// A date and a time of day, as ticks of 100 ns since 0001-01-01 00:00. The save file stores such ticks.
struct DateTime {
    static constexpr std::int64_t TICKS_PER_SECOND = 10'000'000;
    static constexpr std::int64_t TICKS_PER_DAY = TICKS_PER_SECOND * 86'400;

    std::int64_t ticks = 0;

    /// Reads "YYYY-MM-DD HH:MM:SS".
    static std::optional<DateTime> Parse(const std::string& text);
    /// Writes "YYYY-MM-DD HH:MM:SS".
    std::string ToString() const;

    int year() const;
    int month() const;  ///< 1..12
    int day() const;    ///< 1..31
    int hour() const;
    int minute() const;
    int second() const;
    int millisecond() const;
    std::int64_t timeOfDayTicks() const { return ticks % TICKS_PER_DAY; }

    auto operator<=>(const DateTime&) const = default;
};

/// The local wall clock. It is the machine's, until a tool or a test sets it; then it moves with the frames alone.
namespace WallClock {

DateTime Now();
void Set(DateTime now);
/// Moves a clock that has been set, forward or back. The engine calls it with the length of each frame.
void Advance(double seconds);

}  // namespace WallClock

}  // namespace vantrel
