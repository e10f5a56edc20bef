/*
 * Keeps input in two halves: what the front end has fed so far, and what the current frame reads.
 * The `InputFeed` functions write the first half, `BeginFrame` turns it into the second, and the
 * `Input` functions read that. Held keys and other levels are simply copied, while key presses and
 * touch changes are collected, so that short ones are not lost between frames. No lock guards the
 * shared state, so feeding, reading and `BeginFrame` belong on one thread.
 */
#include "engine/input/Input.h"

#include <bitset>
#include <optional>
#include <utility>
#include <vector>

namespace vantrel {

namespace {

// `Camera` has to stay the last `Key`; one added after it would fall outside the bitset.
constexpr std::size_t KEY_COUNT = static_cast<std::size_t>(Key::Camera) + 1;
// Room reserved up front to avoid allocating during play, not a limit.
constexpr std::size_t TOUCH_CAPACITY = 32;

using Keys = std::bitset<KEY_COUNT>;

/// What a front end sets directly.
struct Levels {
    Keys keys;
    Vector3 acceleration{0, -1, 0};
    PadState pad;
    float wheel = 0;
    Vector2 pointer{-1e6f};
};

struct State {
    Levels fed;
    Keys fedPresses;                ///< so that a press shorter than a frame is seen
    std::vector<Touch> fedTouches;  ///< changes in the order in which they came

    Levels now;
    Keys presses;
    std::vector<Touch> touches;

    State() {
        fedTouches.reserve(TOUCH_CAPACITY);
        touches.reserve(TOUCH_CAPACITY);
    }
} state;

bool HasEnded(const Touch& touch) {
    return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
}

/// False when the finger has already begun or ended in this frame, so that the change must wait for the next.
bool ApplyChange(const Touch& change) {
    const auto touch = std::ranges::find(state.touches, change.fingerId, &Touch::fingerId);
    if (touch == state.touches.end()) {
        // Any other change to an unknown finger is dropped, yet still counts as dealt with, or it
        // would stay in the queue for good.
        if (change.phase == TouchPhase::Began) state.touches.push_back(change);
        return true;
    }
    // A tap fed as press and release before one frame thus reads `Began` in that frame and `Ended`
    // in the next.
    if (touch->phase == TouchPhase::Began || HasEnded(*touch)) return false;

    if (HasEnded(change)) {
        // The position stays as it was, since `ReleaseTouch` gives none.
        touch->phase = change.phase;
    } else if (change.position != touch->position) {
        touch->phase = TouchPhase::Moved;
        // Several moves in one frame add up: from x 10 to 14 and then to 20 gives a delta of 10.
        touch->deltaPosition += change.position - touch->position;
        touch->position = change.position;
    }
    return true;
}

// Fingers that ended last frame go first, so that a waiting press with the same ID can begin now.
void AdvanceTouches() {
    std::erase_if(state.touches, HasEnded);
    for (Touch& touch : state.touches) {
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = {0, 0};
    }
    // A finger that has to wait stays so for the rest of the frame, which keeps its changes in order.
    std::erase_if(state.fedTouches, ApplyChange);
}

std::optional<std::size_t> ButtonKey(std::string_view name) {
    if (name == "Escape") return static_cast<std::size_t>(Key::Escape);
    if (name == "Change Camera") return static_cast<std::size_t>(Key::Camera);
    return std::nullopt;
}

}  // namespace

namespace Input {

std::span<const Touch> touches() {
    return state.touches;
}

Vector3 acceleration() {
    return state.now.acceleration;
}

bool GetButton(std::string_view name) {
    const auto key = ButtonKey(name);
    return key && state.now.keys[*key];
}

bool GetButtonDown(std::string_view name) {
    const auto key = ButtonKey(name);
    return key && state.presses[*key];
}

bool GetKey(Key key) {
    return state.now.keys[static_cast<std::size_t>(key)];
}

const PadState& pad() {
    return state.now.pad;
}

float wheel() {
    return state.now.wheel;
}

Vector2 pointerPosition() {
    return state.now.pointer;
}

}  // namespace Input

namespace InputFeed {

int FreeFingerId() {
    int id = 0;
    // Queued presses count as well, or two feeders asking before the same frame could get the same
    // ID.
    const auto isDown = [&id](const Touch& touch) { return touch.fingerId == id && !HasEnded(touch); };
    while (std::ranges::any_of(state.touches, isDown) || std::ranges::any_of(state.fedTouches, isDown)) ++id;
    return id;
}

void PressTouch(int fingerId, const Vector2& position, bool reachesWidgets) {
    state.fedTouches.push_back({fingerId, TouchPhase::Began, position, {0, 0}, reachesWidgets});
}

void MoveTouch(int fingerId, const Vector2& position) {
    state.fedTouches.push_back({fingerId, TouchPhase::Moved, position});
}

void ReleaseTouch(int fingerId) {
    state.fedTouches.push_back({fingerId, TouchPhase::Ended});
}

void SetAcceleration(const Vector3& acceleration) {
    state.fed.acceleration = acceleration;
}

void SetKey(Key key, bool isDown) {
    const auto index = static_cast<std::size_t>(key);
    // Only the change from up to down is a press, so a key repeated by the system while held adds
    // none.
    if (isDown && !state.fed.keys[index]) state.fedPresses.set(index);
    state.fed.keys[index] = isDown;
}

void SetPad(const PadState& pad) {
    state.fed.pad = pad;
}

void TurnWheel(float notches) {
    state.fed.wheel += notches;
}

void MovePointer(const Vector2& position) {
    state.fed.pointer = position;
}

void ReleaseAll() {
    // All but the pointer falls back to its default, the acceleration included.
    state.fed = {.pointer = state.fed.pointer};
    state.fedPresses.reset();
    state.fedTouches.clear();
    // Queued changes are gone by now, so the cancel is the next thing that a shown finger gets.
    // For one that has already ended it finds no finger and is dropped.
    for (const Touch& touch : state.touches) state.fedTouches.push_back({touch.fingerId, TouchPhase::Canceled});
}

void Clear() {
    state = State();
}

void BeginFrame() {
    state.now = state.fed;
    // The wheel is an amount per frame, not a level; left standing, it would keep scrolling.
    state.fed.wheel = 0;
    state.presses = std::exchange(state.fedPresses, {});
    // A key pressed and released between two frames is already up in `fed`. Adding the presses
    // makes it read as held for this one frame, in step with `GetButtonDown`.
    state.now.keys |= state.presses;
    AdvanceTouches();
}

}  // namespace InputFeed

}  // namespace vantrel
