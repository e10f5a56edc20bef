/*
 * Recharges a counter by elapsed wall-clock time and refills its daily tries, both when a caller
 * polls it. Initialize must run before Load, because Load uses the current fields as fallbacks for
 * keys that were never saved. UpdateCharge then starts, advances and stops the timer. Changes are
 * stored through the inherited Save, which calls the WriteKeys override here.
 */
#include "data/counters/TimeItemData.h"

#include <fmt/format.h>

#include "data/player/PlayerKeys.h"
#include "engine/assets/Fields.h"
#include "foundation/storage/PlayerPrefsTool.h"

namespace vantrel {
namespace {

/// In seconds: no wall clock can show more.
constexpr std::int64_t LATEST_READING = std::numeric_limits<std::int64_t>::max() / DateTime::TICKS_PER_SECOND;

}  // namespace

void TimeItemData::Describe(Fields& fields) {
    intItemData::Describe(fields);
    fields.Add("dayMaxTry", dayMaxTry);
    fields.Add("chargeTime", chargeTime);
    fields.Add("maxCharge", maxCharge);
}

void TimeItemData::setDayTry(int dayTry) {
    dayTry = std::max(0, dayTry);
    if (!hasDailyLimit() || dayTry == _dayTry) return;
    _dayTry = dayTry;
    Save();
}

void TimeItemData::UpdateDayTry() {
    const int today = WallClock::Now().day();
    if (!hasDailyLimit() || today == _day) return;
    _dayTry = dayMaxTry;
    _day = today;
    Save();
}

// Assigns `_value` directly, so a recharge neither changes `different` nor shows `overMessage`.
bool TimeItemData::UpdateCharge() {
    if (_value >= maxCharge) {
        StopCharge();
        return false;
    }
    if (_timeToCount.ticks == IDLE) {
        _timeToCount.Reset();
        Save();
    }
    const std::int64_t periods = _timeToCount.Update();
    if (periods <= 0) return true;

    // With 3 units, a maximum of 5 and 4 elapsed periods, min(7, 5) gives 5 and the timer goes
    // idle below. The 64-bit sum keeps a long absence from overflowing int.
    _value = static_cast<int>(std::min<std::int64_t>(_value + periods, maxCharge));
    Save();
    if (_value < maxCharge) return true;
    StopCharge();
    return false;
}

bool TimeItemData::UpdateAll() {
    UpdateDayTry();
    return UpdateCharge();
}

void TimeItemData::StopCharge() {
    if (_timeToCount.ticks == IDLE) return;
    _timeToCount.ticks = IDLE;
    Save();
}

// The hour part appears only when it is above 0: 1 h 2 min 5 s gives "01:02:05", 2 min 5 s gives
// "02:05".
std::string TimeItemData::viewTime() const {
    const DateTime left = _timeToCount.time();
    const std::string hours = left.hour() > 0 ? fmt::format("{:02}:", left.hour()) : "";
    return fmt::format("{}{:02}:{:02}", hours, left.minute(), left.second());
}

void TimeItemData::Initialize() {
    intItemData::Initialize();
    _dayTry = dayMaxTry;
    _day = hasDailyLimit() ? WallClock::Now().day() : -1;
    _timeToCount.Initialize(chargeTime);
    // The timer stays idle until UpdateCharge finds the value below `maxCharge`.
    _timeToCount.ticks = IDLE;
}

void TimeItemData::Load() {
    _value = ReadValue();
    if (hasDailyLimit()) {
        _dayTry = std::max(0, PlayerPrefsTool::GetInt(key + ".dayTry", _dayTry));
        _day = PlayerPrefsTool::GetInt(key + ".day", _day);
    }
    const std::int64_t ticks = PlayerPrefsTool::GetLong(key + ".ticks", _timeToCount.ticks);
    const std::int64_t left = PlayerPrefsTool::GetLong(key + ".countTicks", _timeToCount.countTicks);
    // A reading within this bound still fits 64 bits when multiplied by TICKS_PER_SECOND. Anything
    // else counts as idle.
    _timeToCount.ticks = ticks >= 0 && ticks <= LATEST_READING ? ticks : IDLE;
    // With a charge time of 300, a stored 120 is kept, while 0 or 400 becomes 300.
    _timeToCount.countTicks = left > 0 && left <= chargeTime ? left : chargeTime;
}

void TimeItemData::WriteKeys() const {
    intItemData::WriteKeys();
    if (hasDailyLimit()) {
        PlayerPrefsTool::SetInt(key + ".dayTry", _dayTry);
        PlayerPrefsTool::SetInt(key + ".day", _day);
    }
    PlayerPrefsTool::SetLong(key + ".ticks", _timeToCount.ticks);
    PlayerPrefsTool::SetLong(key + ".countTicks", _timeToCount.countTicks);
}

}  // namespace vantrel
