#pragma once

// The on-screen buttons: four columns in the lower half of the screen, read for the first two fingers. Steering
// and pedal fade toward what is pressed, and are reported in every frame.

#include <array>
#include <functional>

#include "engine/input/Input.h"
#include "foundation/tools/MinMax.h"
#include "foundation/tools/TrackedValues.h"
#include "race/input/RaceViewport.h"

namespace vantrel {

class Fields;

class InGameButtonController {
public:
    using Callback = std::function<void(float x, float y)>;

    struct PointData {
        int id = -1;
        TouchPhase phase = TouchPhase::Ended;
        Vector2 position;  ///< Pixels.
    };

    static constexpr int CHECK_TOUCH_COUNT = 2;
    static constexpr float FADE_TIME_MIN = 0.05f;
    static constexpr float FADE_TIME_MAX = 0.5f;

    /// Seconds: `max` at sensitivity 1, falling evenly to `min` at 10.
    static float GetFadeTime(float min, float max, int sensitivity);

    void Describe(Fields& fields);
    void Initialize(Callback callback);
    void Process();
    /// Forgets the fingers; the values fade on.
    void Reset() { touches = {}; }

    int x_Sensitivity = 1, y_Sensitivity = 1;
    /// Fractions of the viewport's width.
    floatMinMax leftAreaRatio, rightAreaRatio, acceleratorAreaRatio, brakeAreaRatio;
    Callback onInput;
    RaceViewport viewport;
    float xFadeTime = 0.3f, yFadeTime = 0.3f;
    floatFollow x, y;
    std::array<PointData, CHECK_TOUCH_COUNT> touches;

private:
    void Press(const Vector2& ratio);
};

}  // namespace vantrel
