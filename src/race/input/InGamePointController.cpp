/*
 * Keeps two stick slots and reports them through one callback. InputProcess gives a new finger to
 * Begin, which claims a slot, and finds the slot again by finger id for later phases. Process
 * moves free sticks back toward the centre. Both do nothing until Initialize has stored a
 * callback.
 */
#include "race/input/InGamePointController.h"

#include "engine/assets/Fields.h"
#include "foundation/tools/CTime.h"
#include "foundation/tools/ScreenTool.h"
#include "foundation/tools/SingleTool.h"

namespace vantrel {
namespace {

float ReturnToCentre(float value, float plusSpeed, float minusSpeed) {
    // The sign of the value picks the speed, and a negative speed counts as 0.
    return SingleTool::LerpValue(value, 0, std::max(0.0f, value > 0 ? plusSpeed : minusSpeed) * CTime::deltaTime());
}

}  // namespace

void InGamePointController::Describe(Fields& fields) {
    fields.Add("x_PlusReturn", x_PlusReturn);
    fields.Add("x_MinusReturn", x_MinusReturn);
    fields.Add("y_PlusReturn", y_PlusReturn);
    fields.Add("y_MinusReturn", y_MinusReturn);
}

void InGamePointController::Initialize(Callback callback) {
    onInput = std::move(callback);
    viewport = RaceViewport::Capture();
    Reset();
}

void InGamePointController::InputProcess(int id, const Vector2& position, TouchPhase phase) {
    if (!onInput || phase == TouchPhase::Stationary) return;
    const Vector2 ratio = ScreenTool::ToRatio(position);
    if (phase == TouchPhase::Began) {
        Begin(id, ratio);
        return;
    }
    PointData* slot = SlotOf(id);
    if (!slot) return;
    if (phase == TouchPhase::Moved) {
        const Vector2 drag = (ratio - slot->basePositionRatio) * Vector2(x_Sensitivity, y_Sensitivity);
        // Movement is added step by step, so a stick at its limit answers a reversal at once: with
        // sensitivity 2, a drag of 0.1 takes 0.9 to 1, and the same drag back gives 0.8.
        slot->positionRatio = glm::clamp(slot->positionRatio + drag, -1.0f, 1.0f);
        slot->basePositionRatio = ratio;
        slot->phase = TouchPhase::Moved;
    } else {
        // Canceled is stored as Ended too, because isFree tests for Ended alone; otherwise the
        // slot would stay taken.
        slot->phase = TouchPhase::Ended;
    }
    onInput(*slot);
}

// A finger takes the slot of its own side, or the other one when that is busy.
void InGamePointController::Begin(int id, const Vector2& ratio) {
    if (!viewport.IsBelowButtons(ratio)) return;
    // With the finger's own side busy this picks the other slot; if that is busy as well, the
    // check below drops the finger.
    const bool takesLeft = ratio.x <= leftAreaRatio ? leftArea.isFree() : !rightArea.isFree();
    PointData& slot = takesLeft ? leftArea : rightArea;
    if (!slot.isFree()) return;
    slot.leftArea = takesLeft;
    slot.id = id;
    slot.phase = TouchPhase::Began;
    // The stick itself is left alone, so a finger that catches it on its way back continues from
    // there.
    slot.basePositionRatio = ratio;
    onInput(slot);
}

InGamePointController::PointData* InGamePointController::SlotOf(int id) {
    for (PointData* slot : {&leftArea, &rightArea}) {
        if (!slot->isFree() && slot->id == id) return slot;
    }
    return nullptr;
}

void InGamePointController::Process() {
    if (!onInput) return;
    if (leftAreaReturn) Return(leftArea);
    if (rightAreaReturn) Return(rightArea);
}

void InGamePointController::Return(PointData& slot) {
    if (!slot.isFree()) return;
    const Vector2 stick{ReturnToCentre(slot.positionRatio.x, x_PlusReturn, x_MinusReturn),
                        ReturnToCentre(slot.positionRatio.y, y_PlusReturn, y_MinusReturn)};
    if (stick == slot.positionRatio) return;
    slot.positionRatio = stick;
    onInput(slot);
}

void InGameTouchController::Process() {
    // Touches go first, so a stick released in this frame starts its return in the same frame, and
    // one just caught does not move.
    for (const Touch& touch : Input::touches()) InputProcess(touch.fingerId, touch.position, touch.phase);
    InGamePointController::Process();
}

}  // namespace vantrel
