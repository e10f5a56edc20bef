#pragma once

#include <span>
#include <string_view>

#include "engine/math/Math.h"

namespace vantrel {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vector2 position;            ///< pixels of `Screen`, from the bottom left
    Vector2 deltaPosition;       ///< since the last frame
    bool reachesWidgets = true;  ///< false for the touches that stand for keys
};

/// The desktop's keys by their meaning; several real keys and pad buttons share each.
enum class Key { Left, Right, Up, Down, Escape, Camera };

struct PadState {
    float steer = 0;     ///< -1 left .. +1 right, before any dead zone
    float throttle = 0;  ///< 0..1
    float brake = 0;     ///< 0..1
};

/// The input of this frame. It does not change while the frame runs.
namespace Input {

std::span<const Touch> touches();
/// The accelerometer in units of gravity; x is positive when the device is tilted to the right.
Vector3 acceleration();

/// The named buttons are "Escape" and "Change Camera".
bool GetButton(std::string_view name);
bool GetButtonDown(std::string_view name);

bool GetKey(Key key);
const PadState& pad();
/// Notches turned this frame, positive away from the player.
float wheel();
/// Where the mouse is, pressed or not, in the pixels of a touch; far outside the screen when there is none.
Vector2 pointerPosition();

}  // namespace Input

/// How a front end gives input. It shows in the next frame; what is fed in `Engine::frameBegan` shows in that one.
/// A press and a release between two frames are both seen, one frame after the other.
namespace InputFeed {

/// The lowest finger ID that is not in use, as a phone hands them out. Those who feed touches share the IDs by it.
int FreeFingerId();
void PressTouch(int fingerId, const Vector2& position, bool reachesWidgets = true);
void MoveTouch(int fingerId, const Vector2& position);
void ReleaseTouch(int fingerId);
void SetAcceleration(const Vector3& acceleration);
void SetKey(Key key, bool isDown);
void SetPad(const PadState& pad);
void TurnWheel(float notches);
void MovePointer(const Vector2& position);
/// Cancels all touches and lets go of all keys and the pad.
void ReleaseAll();

/// Forgets all input, fed or seen, as at the start of a run.
void Clear();

/// The engine's step that makes what was fed the frame's input.
void BeginFrame();

}  // namespace InputFeed

}  // namespace vantrel
