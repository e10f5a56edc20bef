/*
 * Turns the device's tilt into a handle value and touches into pedal presses, and passes both to a
 * callback. Process does nothing until Initialize has stored one. The first scheme follows one
 * finger per half from press to release; the second looks at the touches afresh on each call.
 */
#include "race/input/InGameAccelerationController.h"

#include "engine/assets/Fields.h"
#include "foundation/tools/ScreenTool.h"
#include "foundation/tools/SingleTool.h"

namespace vantrel {

void InGameAccelerationController::Describe(Fields& fields) {
    fields.Add("mulOffset", mulOffset);
    fields.Add("cutPoint", cutPoint);
}

void InGameAccelerationController::InitializeTilt() {
    average.Reset();
    viewport = RaceViewport::Capture();
}

void InGameAccelerationController::ReadTilt() {
    x1 = SingleTool::CutPoint(average.Put(Input::acceleration().x * sensitivity), cutPoint);
    // The curve is read at the signed tilt but gives a size, so the sign is put back here: tilt
    // -0.2 with a curve value of 0.3 gives -0.3.
    x2 = x1 < 0 ? -mulOffset.Evaluate(x1) : mulOffset.Evaluate(x1);
}

void InGameAccelerationController1::Initialize(Callback callback) {
    InitializeTilt();
    onInput = std::move(callback);
    Reset();
}

void InGameAccelerationController1::Process() {
    if (!onInput) return;
    ReadTilt();
    for (const Touch& touch : Input::touches()) ReadTouch(touch);
    onInput(x2, leftAreaTouch(), rightAreaTouch());
}

void InGameAccelerationController1::ReadTouch(const Touch& touch) {
    if (touch.phase == TouchPhase::Began) {
        const Vector2 ratio = ScreenTool::ToRatio(touch.position);
        // The half is chosen at the press and held until that finger lifts, so sliding over the
        // middle changes nothing. A second finger in a busy half is ignored.
        PointData& area = ratio.x < 0.5f ? leftArea : rightArea;
        if (viewport.IsBelowButtons(ratio) && !area.isBusy()) area = {touch.fingerId, TouchPhase::Began};
    } else if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
        for (PointData* area : {&leftArea, &rightArea}) {
            if (area->id == touch.fingerId) *area = {};
        }
    }
}

void InGameAccelerationController2::Initialize(Callback callback) {
    InitializeTilt();
    onInput = std::move(callback);
}

void InGameAccelerationController2::Process() {
    if (!onInput) return;
    ReadTilt();
    // Judged by where the touches are now, so a finger that slides out of the region lets go.
    areaTouch = std::ranges::any_of(Input::touches(), [&](const Touch& touch) {
        return viewport.IsBelowButtons(ScreenTool::ToRatio(touch.position));
    });
    onInput(x2, areaTouch);
}

}  // namespace vantrel
