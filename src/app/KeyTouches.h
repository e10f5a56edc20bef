#pragma once

// Rides the player's motorbike from the keys and the gamepad, by making the touches and the tilt that the chosen
// control scheme reads. Whatever the scheme, and reversed or not, left steers left and down brakes. Its touches
// never press a widget, and it makes none outside a race or while the application is paused.

#include <optional>

#include "engine/math/Math.h"
#include "race/input/InGamePointController.h"

namespace vantrel {

class InGameAccelerationController;
class InGameButtonController;
class UserInputController;

class KeyTouches {
public:
    /// Lets one instance work before every frame, for the rest of the run.
    static void Connect();

    void Update(float deltaTime);

private:
    /// A finger that holds one spot. Positions are screen ratios.
    class Finger {
    public:
        explicit Finger(int id) : _id(id) {}

        int id() const { return _id; }
        bool isDown() const { return _position.has_value(); }
        void HoldAt(const Vector2& position);
        void Lift();
        void Hold(bool down, const Vector2& position) { down ? HoldAt(position) : Lift(); }

        /// The scheme forgot this finger without telling the rider, who learns of it from one more tap.
        bool owesTap = false;

    private:
        int _id;
        std::optional<Vector2> _position;
    };

    void ReadWishes(float deltaTime);
    void ReleaseAll();
    void PressButtons(const InGameButtonController& buttons);
    void DragSticks(const UserInputController& input);
    static void Drag(Finger& finger, const InGamePointController::PointData& slot, const Vector2& home,
                     const Vector2& stick, const Vector2& sensitivity);
    void Tilt(const InGameAccelerationController& scheme);
    void SetTilt(float tilt);

    float _keySteer = 0;  ///< The keys' share of the steering, which ramps.
    float _steer = 0;     ///< -1 left .. +1 right.
    float _pedal = 0;     ///< -1 brake .. +1 throttle.
    float _tilt = 0;

    // The button scheme hears only fingers 0 and 1, so these two take a free ID for each press, as the mouse does.
    Finger _steerButton{0}, _pedalButton{0};
    // The other schemes hear any finger.
    Finger _steerFinger{100}, _pedalFinger{101}, _brakeFinger{102};
};

}  // namespace vantrel
