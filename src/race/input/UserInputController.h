#pragma once

// The player's input. It takes one of the five control schemes from the settings when it is created, and keeps
// it for the whole race.

#include "data/GameSettingValues.h"
#include "race/input/InGameAccelerationController.h"
#include "race/input/InGameButtonController.h"
#include "race/input/InGamePointController.h"
#include "race/input/InputController.h"

namespace vantrel {

class UserInputController : public InputController {
public:
    using Scheme = GameSettingValues::Controller;

    void Describe(Fields& fields) override;
    void Created() override;
    void EveryFrame() override;
    void ApplicationPaused(bool paused) override;
    void Initialize(int motorbikePositionIndex, MotorbikeController& motorbike) override;

    Scheme scheme() const { return _scheme; }
    bool isReversed() const { return _reversed; }
    InGameButtonController& chosenButtonController() { return _reversed ? buttonControllerRevese : buttonController; }

    float defaultPointControllerLeftAreaRatio = 0.7f;
    InGameButtonController buttonController, buttonControllerRevese;
    InGameTouchController touchController;
    InGameAccelerationController1 accelerationController1;
    InGameAccelerationController2 accelerationController2;

private:
    // The reversed layouts swap what the two sides of the screen do.
    void OnButtonControllerInput(float x, float y);
    void OnTouchController1Input(const InGamePointController::PointData& slot);
    void OnTouchController1ReverseInput(const InGamePointController::PointData& slot);
    void OnTouchController2Input(const InGamePointController::PointData& slot);
    void OnTouchController2ReverseInput(const InGamePointController::PointData& slot);
    /// The pedal side of the second drag scheme: a finger down brakes, and lifting it opens the throttle.
    void SendTouchController2Pedal(const InGamePointController::PointData& slot);
    void OnAccelerationController1Input(float x, bool left, bool right);
    void OnAccelerationController1ReverseInput(float x, bool left, bool right);
    void OnAccelerationController2Input(float x, bool touch);

    Scheme _scheme = Scheme::Touch2;
    bool _reversed = false;
};

}  // namespace vantrel
