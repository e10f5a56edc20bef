#pragma once

// Two virtual sticks, one for each side of the screen. A finger's movement adds to its stick, and a free stick
// may return to the centre. A slot is reported only when it changes.

#include <functional>

#include "engine/input/Input.h"
#include "race/input/RaceViewport.h"

namespace vantrel {

class Fields;

class InGamePointController {
public:
    struct PointData {
        bool leftArea = false;
        int id = -1;
        TouchPhase phase = TouchPhase::Ended;
        Vector2 basePositionRatio;  ///< The finger's last screen ratio.
        Vector2 positionRatio;      ///< The stick, -1..1 on each axis.

        bool isFree() const { return phase == TouchPhase::Ended; }
    };
    using Callback = std::function<void(const PointData&)>;

    static constexpr float SKIP_TOP_POSITION_RATIO = RaceViewport::SKIP_TOP_POSITION_RATIO;

    void Describe(Fields& fields);
    void Initialize(Callback callback);
    /// One touch, at a position in pixels.
    void InputProcess(int id, const Vector2& position, TouchPhase phase);
    /// Lets the free sticks return.
    void Process();
    /// Frees and centres both sticks without reporting it.
    void Reset() { leftArea = rightArea = {}; }

    float leftAreaRatio = 0.7f;  ///< The screen's split between the two sides.
    bool leftAreaReturn = true, rightAreaReturn = true;
    float x_Sensitivity = 1, y_Sensitivity = 1;
    /// Units a second; with 0 that direction does not return.
    float x_PlusReturn = 0, x_MinusReturn = 0, y_PlusReturn = 0, y_MinusReturn = 0;
    Callback onInput;
    RaceViewport viewport;
    PointData leftArea, rightArea;

private:
    void Begin(int id, const Vector2& ratio);
    PointData* SlotOf(int id);
    void Return(PointData& slot);
};

/// Feeds the sticks with the engine's touches.
class InGameTouchController : public InGamePointController {
public:
    void Process();
};

}  // namespace vantrel
