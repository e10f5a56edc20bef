/*
 * Turns the keys and the gamepad into touches and tilt. Update finds the player's input, reads the
 * devices into _steer and _pedal, and hands these to the method for the chosen scheme. The
 * scheme's own state flows back: button values and stick slots decide whether a finger presses,
 * moves or lifts. Without a player's input, or in a pause, the fingers are lifted and the key ramp
 * starts again from zero.
 */
#include "app/KeyTouches.h"

#include "engine/scene/Engine.h"
#include "foundation/tools/ScreenTool.h"
#include "foundation/tools/SingleTool.h"
#include "race/flow/InGameManager.h"
#include "race/input/UserInputController.h"

namespace vantrel {
namespace {

using Scheme = UserInputController::Scheme;

constexpr float STEER_RISE = 3;  // Units a second while a key is held.
constexpr float STEER_RETURN = 7;
constexpr float STICK_DEAD_ZONE = 0.15f;
constexpr float TRIGGER_DEAD_ZONE = 0.08f;
constexpr float TOUCH_HEIGHT = 0.4f;
constexpr Vector2 LEFT_SIDE{0.15f, TOUCH_HEIGHT};
constexpr Vector2 RIGHT_SIDE{0.85f, TOUCH_HEIGHT};

// Rescales what lies beyond the dead zone to 0..1 and keeps the sign, so the value doesn't jump at
// the edge. With a zone of 0.15, 0.1 gives 0, 0.575 gives 0.5 and -1 gives -1.
float BeyondDeadZone(float value, float deadZone) {
    return std::copysign(Clamp01((std::abs(value) - deadZone) / (1 - deadZone)), value);
}

float Held(Key key) {
    return Input::GetKey(key) ? 1 : 0;
}

// Null outside a race, and also when the player's link is ridden by another kind of input.
UserInputController* PlayersInput() {
    const InGameManager* race = InGameManager::instance();
    return race && race->userLink ? dynamic_cast<UserInputController*>(race->userLink->input.get()) : nullptr;
}

}  // namespace

void KeyTouches::Finger::HoldAt(const Vector2& position) {
    const Vector2 pixels = position * Vector2(ScreenTool::width(), ScreenTool::height());
    const bool isSeen = std::ranges::any_of(Input::touches(), [&](const Touch& touch) {
        return touch.fingerId == _id && touch.phase != TouchPhase::Ended && touch.phase != TouchPhase::Canceled;
    });
    // A finger that is down here but no longer among the live touches is pressed anew, since a
    // move would have no touch to act on.
    if (!isDown() || !isSeen) {
        InputFeed::PressTouch(_id, pixels, false);
    } else if (position != *_position) {
        InputFeed::MoveTouch(_id, pixels);
    }
    _position = position;
}

void KeyTouches::Finger::Lift() {
    if (isDown()) InputFeed::ReleaseTouch(_id);
    _position.reset();
}

void KeyTouches::Connect() {
    // The handler owns the instance, so the fingers and the ramp last from frame to frame.
    Engine::frameBegan().Add([keys = KeyTouches()](float deltaTime) mutable { keys.Update(deltaTime); });
}

void KeyTouches::Update(float deltaTime) {
    UserInputController* input = PlayersInput();
    if (!input || Engine::isPaused()) return ReleaseAll();

    ReadWishes(deltaTime);
    const bool reversed = input->isReversed();
    switch (input->scheme()) {
        case Scheme::Button: PressButtons(input->chosenButtonController()); break;
        case Scheme::Touch1:
        case Scheme::Touch2: DragSticks(*input); break;
        case Scheme::Accelerometer1:
            Tilt(input->accelerationController1);
            _brakeFinger.Hold(_pedal < 0, reversed ? RIGHT_SIDE : LEFT_SIDE);
            _pedalFinger.Hold(_pedal > 0, reversed ? LEFT_SIDE : RIGHT_SIDE);
            break;
        case Scheme::Accelerometer2:
            Tilt(input->accelerationController2);
            _brakeFinger.Hold(_pedal < 0, LEFT_SIDE);
            break;
    }
}

void KeyTouches::ReadWishes(float deltaTime) {
    const float wanted = Held(Key::Right) - Held(Key::Left);
    // Steering that is let go or turned round first runs back to 0 at the faster rate. From full
    // right to full left takes 1/7 s to the middle and then 1/3 s to the end.
    const bool returning = _keySteer != 0 && wanted * _keySteer <= 0;
    _keySteer =
        SingleTool::LerpValue(_keySteer, returning ? 0 : wanted, (returning ? STEER_RETURN : STEER_RISE) * deltaTime);

    const PadState& pad = Input::pad();
    _steer = std::clamp(_keySteer + BeyondDeadZone(pad.steer, STICK_DEAD_ZONE), -1.0f, 1.0f);

    const float brake = std::max(Held(Key::Down), BeyondDeadZone(pad.brake, TRIGGER_DEAD_ZONE));
    const float throttle = std::max(Held(Key::Up), BeyondDeadZone(pad.throttle, TRIGGER_DEAD_ZONE));
    // The brake wins when both are held.
    _pedal = brake > 0 ? -brake : throttle;
}

void KeyTouches::ReleaseAll() {
    for (Finger* finger : {&_steerButton, &_pedalButton, &_steerFinger, &_pedalFinger, &_brakeFinger}) {
        // Runs again in each paused frame, when the finger is already up, so a debt once noted has
        // to be kept. It must be worked out before Lift, which makes isDown() false. Outside a
        // pause the debt is dropped.
        finger->owesTap = Engine::isPaused() && (finger->owesTap || finger->isDown());
        finger->Lift();
    }
    _keySteer = 0;
    SetTilt(0);
}

// A button is all or nothing, so a value in between is held by letting go whenever it has been passed.
void KeyTouches::PressButtons(const InGameButtonController& buttons) {
    const auto press = [&](Finger& finger, float wanted, float now, const floatMinMax& minus, const floatMinMax& plus) {
        const floatMinMax& area = wanted < 0 ? minus : plus;
        const Rect& viewport = buttons.viewport.rect;
        // Short means that the button's value is zero, on the other side, or not yet past the
        // wanted one. With 0.5 wanted, the finger lifts at 0.6 and presses again at 0.5.
        const bool isShort = wanted * now <= 0 || std::abs(now) <= std::abs(wanted);
        // Takes a new ID only while the finger is up: replacing one that is down would lose the
        // touch that has to be released.
        if (!finger.isDown()) finger = Finger(InputFeed::FreeFingerId());
        const bool isHeard = finger.id() < InGameButtonController::CHECK_TOUCH_COUNT;
        finger.Hold(wanted != 0 && isShort && isHeard,
                    {viewport.x + viewport.width * (area.min + area.max) / 2, TOUCH_HEIGHT});
    };
    const float keys = Held(Key::Right) - Held(Key::Left);  // The buttons ramp by themselves.
    press(_steerButton, keys != 0 ? keys : _steer, buttons.x.value, buttons.leftAreaRatio, buttons.rightAreaRatio);
    press(_pedalButton, _pedal, buttons.y.value, buttons.brakeAreaRatio, buttons.acceleratorAreaRatio);
}

void KeyTouches::DragSticks(const UserInputController& input) {
    const InGameTouchController& sticks = input.touchController;
    const Vector2 sensitivity{sticks.x_Sensitivity, sticks.y_Sensitivity};
    const bool reversed = input.isReversed();
    const Vector2 pedalHome = reversed ? LEFT_SIDE : RIGHT_SIDE;

    Drag(_steerFinger, reversed ? sticks.rightArea : sticks.leftArea, reversed ? RIGHT_SIDE : LEFT_SIDE, {_steer, 0},
         sensitivity);
    if (input.scheme() == Scheme::Touch1) {
        Drag(_pedalFinger, reversed ? sticks.leftArea : sticks.rightArea, pedalHome, {0, _pedal}, sensitivity);
    } else {
        // The exchange stands first, so that the debt is cleared even while the brake is held. An
        // owed tap lasts one frame unless the brake goes on.
        _brakeFinger.Hold(std::exchange(_brakeFinger.owesTap, false) || _pedal < 0, pedalHome);
    }
}

// Moves the finger by just as much as brings the slot's stick to where it is wanted. A lifted stick returns by itself.
void KeyTouches::Drag(Finger& finger, const InGamePointController::PointData& slot, const Vector2& home,
                      const Vector2& stick, const Vector2& sensitivity) {
    // An owed tap counts as wanted even with the stick at rest: it presses at home in this frame
    // and lifts in the next.
    const bool wanted = std::exchange(finger.owesTap, false) || stick != Vector2(0);
    if (!finger.isDown()) {
        if (wanted && slot.isFree()) finger.HoldAt(home);
    } else if (wanted && !slot.isFree() && slot.id == finger.id()) {
        // A slot may be held by another finger, so the drag starts once the slot bears this one's
        // ID. With a base of 0.15, a stick at 0, a sensitivity of 4 and 1 wanted, the finger goes
        // to 0.15 + 1 / 4 = 0.4.
        finger.HoldAt(slot.basePositionRatio + (stick - slot.positionRatio) / sensitivity);
    } else {
        finger.Lift();
    }
}

// Finds the tilt that the scheme's response curve turns into the wanted steering.
void KeyTouches::Tilt(const InGameAccelerationController& scheme) {
    constexpr int HALVINGS = 12;
    if (_steer == 0) return SetTilt(0);
    // Halves the span between no tilt and full tilt to the wanted side, which needs a curve that
    // rises with the tilt. Where the curve never reaches the wanted steering, full tilt remains.
    float tooLittle = 0, enough = std::copysign(1.0f, _steer);
    for (int i = 0; i < HALVINGS; ++i) {
        const float middle = (tooLittle + enough) / 2;
        (scheme.mulOffset.Evaluate(middle) < std::abs(_steer) ? tooLittle : enough) = middle;
    }
    SetTilt(enough / scheme.sensitivity);
}

void KeyTouches::SetTilt(float tilt) {
    if (tilt == 0 && _tilt == 0) return;  // Leaves a real sensor alone.
    _tilt = tilt;
    // Keeps the vector's length at 1 for tilts up to 1: 0.6 gives -0.8 downwards. The clamp keeps
    // the root real for larger tilts.
    InputFeed::SetAcceleration({tilt, -std::sqrt(Clamp01(1 - tilt * tilt)), 0});
}

}  // namespace vantrel
