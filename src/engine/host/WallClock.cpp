/*
 * Converts between ticks and calendar fields, and tells the local time. Dates go through chrono's
 * count of days from 1970, shifted by a constant, while times of day are plain arithmetic on the
 * ticks. Once `Set` has been called, `Now` returns the stored time, which moves by `Advance` and
 * no longer by the machine's clock.
 */
#include "engine/host/WallClock.h"

#include <fmt/format.h>

#include <chrono>
#include <cmath>
#include <ctime>

namespace vantrel {

namespace {

namespace chrono = std::chrono;

using Ticks = chrono::duration<std::int64_t, std::ratio<1, DateTime::TICKS_PER_SECOND>>;

/// Days from 0001-01-01 to 1970-01-01.
constexpr std::int64_t SYSTEM_EPOCH_DAY = 719'162;

std::optional<DateTime> setClock;

chrono::year_month_day DateOf(const DateTime& time) {
    // The division drops the time of day. Tick 0 gives day -719162 of the system's count, which is
    // 0001-01-01.
    return chrono::sys_days(chrono::days(time.ticks / DateTime::TICKS_PER_DAY - SYSTEM_EPOCH_DAY));
}

DateTime FromSystemEpoch(Ticks sinceEpoch) {
    return {sinceEpoch.count() + SYSTEM_EPOCH_DAY * DateTime::TICKS_PER_DAY};
}

}  // namespace

std::optional<DateTime> DateTime::Parse(const std::string& text) {
    std::tm fields{};
    const char* end = strptime(text.c_str(), "%Y-%m-%d %H:%M:%S", &fields);
    // Text left over after the seconds is refused too.
    if (!end || *end != '\0') return std::nullopt;
    // `timegm` applies no time zone, so the hour that was written is the hour that is stored.
    return FromSystemEpoch(chrono::seconds(timegm(&fields)));
}

std::string DateTime::ToString() const {
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", year(), month(), day(), hour(), minute(), second());
}

int DateTime::year() const {
    return static_cast<int>(DateOf(*this).year());
}

int DateTime::month() const {
    return static_cast<int>(static_cast<unsigned>(DateOf(*this).month()));
}

int DateTime::day() const {
    return static_cast<int>(static_cast<unsigned>(DateOf(*this).day()));
}

int DateTime::hour() const {
    return static_cast<int>(timeOfDayTicks() / TICKS_PER_SECOND / 3600);
}

int DateTime::minute() const {
    // Whole days are whole hours, so they vanish in the remainder: 3725 seconds are 62 minutes,
    // which gives 2.
    return static_cast<int>(ticks / TICKS_PER_SECOND / 60 % 60);
}

int DateTime::second() const {
    return static_cast<int>(ticks / TICKS_PER_SECOND % 60);
}

int DateTime::millisecond() const {
    return static_cast<int>(ticks / (TICKS_PER_SECOND / 1000) % 1000);
}

DateTime WallClock::Now() {
    if (setClock) return *setClock;

    const chrono::system_clock::time_point now = chrono::system_clock::now();
    const std::time_t seconds = chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    // The offset from UTC, summer time included, is added to make the ticks local.
    return FromSystemEpoch(chrono::duration_cast<Ticks>(now.time_since_epoch()) + chrono::seconds(local.tm_gmtoff));
}

void WallClock::Set(DateTime now) {
    setClock = now;
}

void WallClock::Advance(double seconds) {
    // Rounds to whole ticks: 0.016 seconds add 160,000.
    if (setClock) setClock->ticks += std::llround(seconds * DateTime::TICKS_PER_SECOND);
}

}  // namespace vantrel
