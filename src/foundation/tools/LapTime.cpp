/*
 * Formats seconds as lap texts by splitting them once, in TimeSpan, into whole parts. Each setTime
 * stores the number and its text together, so the two agree as long as times are changed through
 * it. Copy sets `record` even if the source had none.
 */
#include "foundation/tools/LapTime.h"

#include <fmt/format.h>

#include <cmath>

namespace vantrel {

namespace {

struct TimeSpan {
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
    int milliseconds = 0;

    explicit TimeSpan(float time) {
        constexpr double MILLISECONDS_PER_DAY = 86'400'000;
        // Leaves all parts at 0; a NaN or infinity could not be converted to an integer below.
        if (!std::isfinite(time) || time < 0) return;

        // Rounds to whole milliseconds before splitting, so that a carry reaches the upper parts:
        // 59.9996 becomes 60000 and reads 01:00.000. The remainder also keeps the value within an
        // int.
        const int total = static_cast<int>(std::fmod(static_cast<double>(time) * 1000 + 0.5, MILLISECONDS_PER_DAY));
        hours = total / 3'600'000;
        minutes = total / 60'000 % 60;
        seconds = total / 1000 % 60;
        milliseconds = total % 1000;
    }

    std::string WholeSeconds(bool withZeroMinutes) const {
        if (hours > 0) return fmt::format("{:02}:{:02}:{:02}", hours, minutes, seconds);
        if (minutes > 0 || withZeroMinutes) return fmt::format("{:02}:{:02}", minutes, seconds);
        return fmt::format("{:02}", seconds);
    }
};

}  // namespace

void LapTime::setTime(float time) {
    _time = time;
    sTime = ToString(time);
    record = true;
}

LapTime& LapTime::Copy(const LapTime& lapTime) {
    *this = lapTime;
    record = true;
    return *this;
}

std::string LapTime::ToString(float time) {
    const TimeSpan span(time);
    return fmt::format("{}.{:03}", span.WholeSeconds(true), span.milliseconds);
}

std::string LapTime::ToHHMMSSmmString(float time) {
    const TimeSpan span(time);
    // Hundredths are cut, not rounded: 457 milliseconds give 45.
    return fmt::format("{}.{:02}", span.WholeSeconds(true), span.milliseconds / 10);
}

void LapDiffTime::setTime(float time) {
    // TimeSpan reads negative times as 0, so it gets the magnitude, and the sign comes from
    // `time`: -0.5 reads "-00.500".
    const TimeSpan span(std::abs(time));
    _time = time;
    sTime = fmt::format("{}{}.{:03}", time >= 0 ? '+' : '-', span.WholeSeconds(false), span.milliseconds);
    record = true;
}

LapDiffTime& LapDiffTime::Copy(const LapDiffTime& lapTime) {
    *this = lapTime;
    record = true;
    return *this;
}

std::string LapDiffTime::ToString() const {
    return fmt::format("{}\n{}", _time, sTime);
}

}  // namespace vantrel
