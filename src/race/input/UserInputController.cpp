/*
 * Connects the chosen control scheme to the racer's commands. Created reads the settings,
 * Initialize binds one controller to the handler that fits the scheme and layout, and EveryFrame
 * runs that controller. Its callbacks come back to the handlers here, which translate them into
 * Handle and AcceleratorBrake events. Created must come before Initialize, which depends on the
 * scheme, the layout and the button sensitivities.
 */
#include "race/input/UserInputController.h"

#include "data/GameSetting.h"
#include "engine/assets/Fields.h"

namespace vantrel {

void UserInputController::Describe(Fields& fields) {
    fields.Add("defaultPointControllerLeftAreaRatio", defaultPointControllerLeftAreaRatio);
    fields.Add("buttonController", buttonController);
    fields.Add("buttonControllerRevese", buttonControllerRevese);
    fields.Add("touchController", touchController);
    fields.Add("accelerationController1", accelerationController1);
    fields.Add("accelerationController2", accelerationController2);
}

void UserInputController::Created() {
    const GameSetting& setting = GameSetting::instance();
    _scheme = setting.controller;
    _reversed = setting.controllerReverse;

    // _reversed has to be set by now, since it decides which of the two button layouts receives
    // the sensitivities.
    chosenButtonController().x_Sensitivity = static_cast<int>(setting.buttonHandleSensitivity);
    chosenButtonController().y_Sensitivity = static_cast<int>(setting.buttonAcceleratorSensitivity);
    touchController.x_Sensitivity = setting.inGameTouchHandleSensitivity();
    touchController.y_Sensitivity = setting.inGameTouchAcceleratorSensitivity();
    // The split is mirrored so that the steering side keeps its width: 0.7 on the left becomes 0.3
    // on the left and 0.7 on the right.
    touchController.leftAreaRatio =
        _reversed ? 1 - defaultPointControllerLeftAreaRatio : defaultPointControllerLeftAreaRatio;
    accelerationController1.sensitivity = setting.inGameAccelerometerSensitivity();
    accelerationController2.sensitivity = setting.inGameAccelerometerSensitivity();
}

void UserInputController::Initialize(int, MotorbikeController&) {
    using Self = UserInputController;
    switch (_scheme) {
        case Scheme::Button:
            // No first pedal value is needed here: the buttons report both values on every
            // Process, even with no finger down. The callback holds a plain pointer to this
            // object, so the object must stay where it is while bound.
            chosenButtonController().Initialize(std::bind_front(&Self::OnButtonControllerInput, this));
            break;
        case Scheme::Touch1:
            // Both commands are analogue in this scheme, so both sticks may fall back once
            // released.
            touchController.leftAreaReturn = touchController.rightAreaReturn = true;
            touchController.Initialize(std::bind_front(
                _reversed ? &Self::OnTouchController1ReverseInput : &Self::OnTouchController1Input, this));
            onInput(InputCode::AcceleratorBrake, 0);  // A computer rider may have left the throttle open.
            break;
        case Scheme::Touch2:
            // Just the steering side returns, which is the left one unless the layout is reversed.
            // The pedal side uses touch phases and not its stick's position, so it has nothing to
            // return.
            touchController.leftAreaReturn = !_reversed;
            touchController.rightAreaReturn = _reversed;
            touchController.Initialize(std::bind_front(
                _reversed ? &Self::OnTouchController2ReverseInput : &Self::OnTouchController2Input, this));
            // The pedal handler speaks up when a finger lands or lifts, so without this the
            // throttle would stay as it was until the first brake.
            onInput(InputCode::AcceleratorBrake, 1);
            break;
        case Scheme::Accelerometer1:
            accelerationController1.Initialize(std::bind_front(
                _reversed ? &Self::OnAccelerationController1ReverseInput : &Self::OnAccelerationController1Input,
                this));
            break;
        case Scheme::Accelerometer2:
            accelerationController2.Initialize(std::bind_front(&Self::OnAccelerationController2Input, this));
            // This scheme also rides at full throttle unless the screen is touched, so it starts
            // that way.
            onInput(InputCode::AcceleratorBrake, 1);
            break;
    }
}

void UserInputController::EveryFrame() {
    switch (_scheme) {
        case Scheme::Button: return chosenButtonController().Process();
        case Scheme::Touch1:
        // Both touch schemes share one controller; what differs is the handler and the return
        // flags set in Initialize.
        case Scheme::Touch2: return touchController.Process();
        case Scheme::Accelerometer1: return accelerationController1.Process();
        case Scheme::Accelerometer2: return accelerationController2.Process();
    }
}

// Fingers lifted while the game was away never report it, so the chosen scheme forgets them all.
void UserInputController::ApplicationPaused(bool paused) {
    // Going into the pause is what matters; coming back changes nothing.
    if (!paused) return;
    switch (_scheme) {
        // With no finger stored, the next Process sets both targets to 0 and the values fade from
        // where they were.
        case Scheme::Button: return chosenButtonController().Reset();
        case Scheme::Touch1:
        case Scheme::Touch2: return touchController.Reset();
        case Scheme::Accelerometer1: return accelerationController1.Reset();
        case Scheme::Accelerometer2: return;
    }
}

void UserInputController::OnButtonControllerInput(float x, float y) {
    onInput(InputCode::Handle, x);
    onInput(InputCode::AcceleratorBrake, y);
}

void UserInputController::OnTouchController1Input(const InGamePointController::PointData& slot) {
    // Each side uses one axis: a left stick at (0.4, 0.9) sends Handle 0.4 and its height is
    // ignored.
    if (slot.leftArea) {
        onInput(InputCode::Handle, slot.positionRatio.x);
    } else {
        onInput(InputCode::AcceleratorBrake, slot.positionRatio.y);
    }
}

void UserInputController::OnTouchController1ReverseInput(const InGamePointController::PointData& slot) {
    if (slot.leftArea) {
        onInput(InputCode::AcceleratorBrake, slot.positionRatio.y);
    } else {
        onInput(InputCode::Handle, slot.positionRatio.x);
    }
}

void UserInputController::OnTouchController2Input(const InGamePointController::PointData& slot) {
    if (slot.leftArea) {
        onInput(InputCode::Handle, slot.positionRatio.x);
    } else {
        SendTouchController2Pedal(slot);
    }
}

void UserInputController::OnTouchController2ReverseInput(const InGamePointController::PointData& slot) {
    if (slot.leftArea) {
        SendTouchController2Pedal(slot);
    } else {
        onInput(InputCode::Handle, slot.positionRatio.x);
    }
}

void UserInputController::SendTouchController2Pedal(const InGamePointController::PointData& slot) {
    // Moved is passed over, so dragging does not alter the brake. A canceled touch arrives as
    // Ended and opens the throttle like a lifted finger.
    if (slot.phase == TouchPhase::Began) {
        onInput(InputCode::AcceleratorBrake, -1);
    } else if (slot.phase == TouchPhase::Ended) {
        onInput(InputCode::AcceleratorBrake, 1);
    }
}

void UserInputController::OnAccelerationController1Input(float x, bool left, bool right) {
    onInput(InputCode::Handle, x);
    // The brake is tested first, so it wins when both sides are held.
    onInput(InputCode::AcceleratorBrake, left ? -1.0f : right ? 1.0f : 0.0f);
}

void UserInputController::OnAccelerationController1ReverseInput(float x, bool left, bool right) {
    onInput(InputCode::Handle, x);
    // The sides swap, but the brake still comes first; steering keeps its sign.
    onInput(InputCode::AcceleratorBrake, right ? -1.0f : left ? 1.0f : 0.0f);
}

void UserInputController::OnAccelerationController2Input(float x, bool touch) {
    onInput(InputCode::Handle, x);
    // The touch flag carries no side, which is why one handler serves both layouts.
    onInput(InputCode::AcceleratorBrake, touch ? -1 : 1);
}

}  // namespace vantrel
