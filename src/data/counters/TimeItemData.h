#pragma once

#include "data/counters/intItemData.h"
#include "foundation/tools/Timers.h"

namespace vantrel {

/// A counter that recharges on the wall clock, also while the game is closed, and that may have a number of tries for
/// each day. Neither advances until a caller asks for an update.
class TimeItemData : public intItemData {
public:
    int dayMaxTry = NO_LIMIT;
    int chargeTime = 0;  ///< seconds for one unit; above 0
    int maxCharge = 0;   ///< the recharge stops here

    void Describe(Fields& fields);

    /// Tries left today; -1 without a daily limit.
    int dayTry() const { return _dayTry; }
    void setDayTry(int dayTry);
    bool isDayTry() const { return !hasDailyLimit() || _dayTry > 0; }

    /// Refills the tries when the day of the month has changed.
    void UpdateDayTry();
    /// True while the value is still recharging.
    bool UpdateCharge();
    bool UpdateAll();
    void StopCharge();
    /// The time to the next unit, as [HH:]MM:SS.
    std::string viewTime() const;

    void Initialize() override;
    void Load() override;

private:
    static constexpr std::int64_t IDLE = -1;

    bool hasDailyLimit() const { return dayMaxTry != NO_LIMIT; }
    void WriteKeys() const override;

    int _dayTry = NO_LIMIT;
    int _day = -1;  ///< the day of the month of the last refill
    TimeToCount _timeToCount;
};

}  // namespace vantrel
