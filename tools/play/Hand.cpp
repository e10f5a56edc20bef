/*
 * Turns gestures into events of the input feed and runs frames between them, so that the game sees
 * each stage of a gesture. Calls return after their last frame, with the finger or key released,
 * so gestures can follow one another directly.
 */
#include "play/Hand.h"

#include <fmt/core.h>

#include "engine/host/Log.h"
#include "engine/host/Screen.h"
#include "engine/scene/Engine.h"
#include "play/Script.h"

namespace vantrel::Hand {

namespace {

// Touches count y from the bottom: on a screen 1080 high, y 100 becomes 980.
Vector2 ToTouch(const Vector2& point) {
    return {point.x, Screen::size().y - point.y};
}

}  // namespace

void Tap(const Vector2& point) {
    Log::Debug(fmt::format("Tapping {:.0f} {:.0f}", point.x, point.y));
    // A drag of no length and no time still presses, moves once and releases, with a frame after
    // each press and move.
    Drag(point, point, 0);
}

void TapWithTwoFingers(const Vector2& first, const Vector2& second) {
    const int finger = InputFeed::FreeFingerId();
    // No frame runs before the first finger's press, so both fingers come down within the same
    // frame.
    InputFeed::PressTouch(finger, ToTouch(second));
    InputFeed::ReleaseTouch(finger);
    Tap(first);
}

void Drag(const Vector2& from, const Vector2& to, double seconds) {
    const int finger = InputFeed::FreeFingerId();
    InputFeed::PressTouch(finger, ToTouch(from));
    Script::RunFrames(1);
    // At least one step, so that even a drag of 0 s reaches `to`: the last fraction is 1.
    const int frames = std::max(static_cast<int>(std::lround(seconds / Script::FRAME_TIME)), 1);
    for (int frame = 1; frame <= frames; ++frame) {
        InputFeed::MoveTouch(finger,
                             ToTouch(glm::mix(from, to, static_cast<float>(frame) / static_cast<float>(frames))));
        Script::RunFrames(1);
    }
    InputFeed::ReleaseTouch(finger);
    Script::RunFrames(2);
}

void TurnWheel(const Vector2& point, float notches) {
    InputFeed::MovePointer(ToTouch(point));
    InputFeed::TurnWheel(notches);
    Script::RunFrames(1);
}

void SetInBackground(bool inBackground) {
    // Keys and touches held on leaving would otherwise still be down on the return.
    if (inBackground) InputFeed::ReleaseAll();
    Engine::SetPaused(Engine::PauseReason::Background, inBackground);
    Script::RunFrames(1);
}

void Press(Key key) {
    // One frame down and one frame up, so the game sees both the press and the release.
    for (const bool isDown : {true, false}) {
        InputFeed::SetKey(key, isDown);
        Script::RunFrames(1);
    }
}

}  // namespace vantrel::Hand
