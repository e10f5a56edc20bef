/*
 * Turns two fingers into steering and pedal values. Initialize fixes the viewport and both fade
 * times, so the sensitivities must be set before it. Process then updates the stored touches, lets
 * Press choose the targets, and hands the fading values to the callback.
 */
#include "race/input/InGameButtonController.h"

#include "engine/assets/Fields.h"
#include "foundation/tools/CTime.h"
#include "foundation/tools/ScreenTool.h"

namespace vantrel {

float InGameButtonController::GetFadeTime(float min, float max, int sensitivity) {
    // Ten settings make nine steps: with 0.05 and 0.5, sensitivity 4 gives 0.5 - 3 * 0.45 / 9 =
    // 0.35 seconds.
    constexpr int STEPS = 9;
    return max - static_cast<float>(std::clamp(sensitivity - 1, 0, STEPS)) * (max - min) / STEPS;
}

void InGameButtonController::Describe(Fields& fields) {
    fields.Add("leftAreaRatio", leftAreaRatio);
    fields.Add("rightAreaRatio", rightAreaRatio);
    fields.Add("acceleratorAreaRatio", acceleratorAreaRatio);
    fields.Add("brakeAreaRatio", brakeAreaRatio);
}

void InGameButtonController::Initialize(Callback callback) {
    onInput = std::move(callback);
    viewport = RaceViewport::Capture();
    xFadeTime = GetFadeTime(FADE_TIME_MIN, FADE_TIME_MAX, x_Sensitivity);
    yFadeTime = GetFadeTime(FADE_TIME_MIN, FADE_TIME_MAX, y_Sensitivity);
    x.Reset();
    y.Reset();
    Reset();
}

void InGameButtonController::Process() {
    if (!onInput) return;
    // The targets start again from 0, so a column that is let go needs no release event.
    x.target = y.target = 0;
    for (const Touch& touch : Input::touches()) {
        if (touch.fingerId < 0 || touch.fingerId >= CHECK_TOUCH_COUNT) continue;
        touches[touch.fingerId] = {touch.fingerId, touch.phase, touch.position};
    }
    // A stored finger keeps pressing until its phase ends. If two press opposite columns, the
    // higher finger id wins.
    for (const PointData& point : touches) {
        if (point.phase != TouchPhase::Ended && point.phase != TouchPhase::Canceled) {
            Press(ScreenTool::ToRatio(point.position));
        }
    }
    const float deltaTime = CTime::deltaTime();
    onInput(x.Update(deltaTime / xFadeTime), y.Update(deltaTime / yFadeTime));
}

void InGameButtonController::Press(const Vector2& ratio) {
    // Height is measured on the whole screen, the columns across the viewport.
    if (ratio.y > 0.5f) return;
    const float across = viewport.Across(ratio);
    if (leftAreaRatio.Contains(across)) {
        x.target = -1;
    } else if (rightAreaRatio.Contains(across)) {
        x.target = 1;
    } else if (acceleratorAreaRatio.Contains(across)) {
        y.target = 1;
    } else if (brakeAreaRatio.Contains(across)) {
        y.target = -1;
    }
}

}  // namespace vantrel
