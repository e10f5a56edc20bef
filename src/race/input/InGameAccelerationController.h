#pragma once

// The two schemes that steer by tilting the device. They differ in how touches work the pedal, and both report in
// every frame.

#include <functional>

#include "engine/input/Input.h"
#include "engine/math/Curve.h"
#include "foundation/tools/Average.h"
#include "race/input/RaceViewport.h"

namespace vantrel {

class Fields;

class InGameAccelerationController {
public:
    void Describe(Fields& fields);

    float sensitivity = 1;
    Curve mulOffset;  ///< The size of the handle value, over the signed tilt.
    floatAverage average{5};
    float cutPoint = 1000;  ///< The tilt is cut to steps of one over this.
    RaceViewport viewport;
    float x1 = 0;  ///< The filtered tilt.
    float x2 = 0;  ///< The handle value.

protected:
    void InitializeTilt();
    void ReadTilt();
};

/// Each half of the screen is a button.
class InGameAccelerationController1 : public InGameAccelerationController {
public:
    using Callback = std::function<void(float handle, bool leftAreaTouch, bool rightAreaTouch)>;

    struct PointData {
        int id = -1;
        TouchPhase phase = TouchPhase::Ended;

        bool isBusy() const { return phase != TouchPhase::Ended; }
    };

    void Initialize(Callback callback);
    void Process();
    void Reset() { leftArea = rightArea = {}; }

    bool leftAreaTouch() const { return leftArea.isBusy(); }
    bool rightAreaTouch() const { return rightArea.isBusy(); }

    Callback onInput;
    PointData leftArea, rightArea;

private:
    void ReadTouch(const Touch& touch);
};

/// The whole screen is one button.
class InGameAccelerationController2 : public InGameAccelerationController {
public:
    using Callback = std::function<void(float handle, bool touch)>;

    void Initialize(Callback callback);
    void Process();

    Callback onInput;
    bool areaTouch = false;
};

}  // namespace vantrel
