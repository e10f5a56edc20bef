#pragma once

#include "engine/input/Input.h"

/// What a player's hand does, each with the frames that it takes. Points are pixels from the top left.
namespace vantrel::Hand {

void Tap(const Vector2& point);
void TapWithTwoFingers(const Vector2& first, const Vector2& second);
void Drag(const Vector2& from, const Vector2& to, double seconds);
void TurnWheel(const Vector2& point, float notches);
void Press(Key key);
/// Leaves the window, or comes back to it.
void SetInBackground(bool inBackground);

}  // namespace vantrel::Hand
