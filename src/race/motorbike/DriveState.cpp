/*
 * Derives the secondary values of the drive model whenever a primary one is set: absolute twins,
 * speeds in other units, ratios and scaled resistances. The setters write a value and its twins
 * together, so they agree only as long as changes go through the setters. RoadDistanceResistance
 * reads the metres of the frame from Speed, so Speed::SetNow has to run first.
 */
#include "race/motorbike/DriveState.h"

#include <algorithm>
#include <cmath>

#include "data/GameEnvironment.h"
#include "engine/assets/Fields.h"
#include "foundation/tools/SingleTool.h"

namespace vantrel::drive {

void Speed::SetNow(float value, float deltaTime) {
    before = now;
    // The range runs from `value` to 0: 50 with a loss of 60 gives 0, not -10. A negative speed
    // takes no loss, since -10 less 5 is clamped back to -10.
    now = std::clamp(value - reduce, std::min(value, 0.0f), std::max(value, 0.0f));
    uNow = std::abs(now);
    now_ms = GameEnvironment::instance().KPH_to_msec(now);
    uNow_ms = std::abs(now_ms);
    now_mms = now_ms * deltaTime;
    uNow_mms = uNow_ms * deltaTime;
    reduce = 0;

    int_before = int_now;
    // The cast cuts towards zero, so 59.9 counts as 59 and -0.5 as 0.
    int_now = static_cast<int>(now);
    int_uNow = std::abs(int_now);
    int_isDiff = int_before != int_now;
}

void Speed::Reset() {
    reduce = 0;
    SetNow(0, 0);
    // SetNow flags the jump from the old speed to 0 as a change; a reset must not report one.
    int_isDiff = false;
}

void Speed::Describe(Fields& fields) {
    fields.Add("top", top);
}

void FollowSpeed::SetNow(float speed, float deltaTime) {
    // This needs the old `now`, so it comes before the update. A zero frame time keeps the last
    // `diff` instead of dividing by zero.
    if (deltaTime > 0) diff = (speed - now) / deltaTime;
    const float step = force * deltaTime;
    // With `force` 500 and a frame of 0.02 s the step is 10: from 100, a speed of 40 gives 90,
    // while 120 is taken at once.
    now = speed >= 0 ? std::max(speed, now - step) : std::min(speed, now + step);
}

void FollowSpeed::Describe(Fields& fields) {
    fields.Add("force", force);
}

void Handle::Update(float fadeOffset, float deltaTime) {
    SetNow(SingleTool::LerpValue(now, target, (fade + fadeOffset) * deltaTime));
}

void Handle::SetNow(float value) {
    now = value;
    uNow = std::abs(now);
    nowAngle = now * maxAngle;
    sign = now >= 0 ? 1 : -1;
}

void Handle::Reset() {
    target = showNow = 0;
    SetNow(0);
}

void Handle::Describe(Fields& fields) {
    fields.Add("fade", fade);
    fields.Add("maxAngle", maxAngle);
    fields.Add("showMaxAngle", showMaxAngle);
}

void Curve::SetNowAngle(float handleAngle, float curveAngle) {
    nowAngle = curveAngle;
    uNowAngle = std::abs(curveAngle);
    losingAngle = handleAngle - curveAngle;
    uLosingAngle = std::abs(losingAngle);
}

void Lean::SetNowAngle(float angle) {
    nowAngle = angle;
    nowRatio = angle / maxAngle;
    uNowAngle = std::abs(angle);
    uNowRatio = uNowAngle / maxAngle;
}

void Lean::Describe(Fields& fields) {
    fields.Add("fade", fade);
    fields.Add("maxAngle", maxAngle);
    fields.Add("limitAngleRatio", limitAngleRatio);
    fields.Add("tireHeightOffset", tireHeightOffset);
}

void Willy::Describe(Fields& fields) {
    fields.Add("minAngle", minAngle);
    fields.Add("maxAngle", maxAngle);
}

bool FlagResistance::Update(float ratio) {
    resistance = ratio;
    // Only the offsets are capped at their full values; `resistance` keeps the ratio as given.
    const float share = std::clamp(ratio, 0.0f, 1.0f);
    brakeResistanceOffset = share * brakeResistance;
    handleResistanceOffset = share * handleResistance;
    moveResistanceOffset = share * moveResistance;
    curveMoveResistanceOffset = share * curveMoveResistance;
    curveResistanceOffset = share * curveResistance;
    return ratio > 0;
}

void FlagResistance::Add(const FlagResistance& other) {
    resistance += other.resistance;
    brakeResistanceOffset += other.brakeResistanceOffset;
    handleResistanceOffset += other.handleResistanceOffset;
    moveResistanceOffset += other.moveResistanceOffset;
    curveMoveResistanceOffset += other.curveMoveResistanceOffset;
    curveResistanceOffset += other.curveResistanceOffset;
}

void RoadDistanceResistance::Update(const Speed& speed, float distanceRatio, bool wearOff) {
    const float ridden = speed.uNow_mms * distanceRatio;
    distance += wearOff ? -ridden * reduce : ridden;
    if (distance <= 0) {
        Reset();
        return;
    }
    // Build-up beyond `overflowDistance` delays the wear-off: from 10 metres, with an overflow of
    // 5 and `reduce` 1, the surface still acts fully for the next 5 metres.
    distance = std::min(distance, limitDistance);
    FlagResistance::Update(std::min(1.0f, distance / overflowDistance));
}

void RoadDistanceResistance::Reset() {
    FlagResistance::Reset();
    distance = 0;
}

}  // namespace vantrel::drive
