/*
 * Turns SDL's events into the engine's keys, touches, pointer and pad axes. What is held is
 * recorded first, and the state of the keys is then worked out anew from the whole record, so
 * letting go of one of two keys with the same meaning does not release it. The left mouse button
 * and real fingers share one path of press, move and release, told apart by their contact.
 * Positions pass through the place of the picture in the window before the engine sees them.
 */
#include "desktop/window/WindowInput.h"

#include <SDL.h>

#include "desktop/drawing/GlContext.h"
#include "engine/host/Screen.h"
#include "engine/input/Input.h"

namespace vantrel {
namespace {

// SDL keeps this touch number for the mouse, so it cannot collide with a real finger.
constexpr std::pair<std::int64_t, std::int64_t> MOUSE{SDL_MOUSE_TOUCHID, 0};
// Far outside the picture, so that the pointer rests on nothing.
const Vector2 NOWHERE(-1e6f);

struct Binding {
    Key key;
    std::vector<SDL_Scancode> scancodes;  ///< Places on the keyboard, so that WASD holds in every layout.
    std::vector<SDL_GameControllerButton> buttons;
};

// A scancode that is not listed is still recorded as held, but feeds no key.
const Binding BINDINGS[] = {
    {Key::Left, {SDL_SCANCODE_LEFT, SDL_SCANCODE_A}, {SDL_CONTROLLER_BUTTON_DPAD_LEFT}},
    {Key::Right, {SDL_SCANCODE_RIGHT, SDL_SCANCODE_D}, {SDL_CONTROLLER_BUTTON_DPAD_RIGHT}},
    {Key::Up, {SDL_SCANCODE_UP, SDL_SCANCODE_W}, {SDL_CONTROLLER_BUTTON_DPAD_UP, SDL_CONTROLLER_BUTTON_A}},
    {Key::Down, {SDL_SCANCODE_DOWN, SDL_SCANCODE_S}, {SDL_CONTROLLER_BUTTON_DPAD_DOWN, SDL_CONTROLLER_BUTTON_X}},
    {Key::Escape, {SDL_SCANCODE_ESCAPE}, {SDL_CONTROLLER_BUTTON_B, SDL_CONTROLLER_BUTTON_START}},
    {Key::Camera, {SDL_SCANCODE_C}, {SDL_CONTROLLER_BUTTON_Y}},
};

/// Keeps whichever is further from rest, so that an idle pad does not cancel the one in use.
void ReadAxis(float& value, SDL_GameController* controller, SDL_GameControllerAxis axis) {
    // The axis runs from -32768 to 32767, so full left gives slightly less than -1, which the next
    // line cuts off. Of two pads at 0.1 and -0.8, the result is -0.8.
    const float read = static_cast<float>(SDL_GameControllerGetAxis(controller, axis)) / SDL_JOYSTICK_AXIS_MAX;
    if (std::abs(read) > std::abs(value)) value = std::max(read, -1.0f);
}

}  // namespace

WindowInput::WindowInput(SDL_Window* window) : _window(window) {
    // Where this fails there are no pads, and the game goes on without.
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
}

WindowInput::~WindowInput() {
    for (const auto& [number, pad] : _pads) SDL_GameControllerClose(pad.controller);
}

std::vector<std::string> WindowInput::joystickNames() const {
    std::vector<std::string> names;
    for (const auto& [number, pad] : _pads) {
        const char* name = SDL_GameControllerName(pad.controller);
        // SDL may know no name. An empty one keeps the list at one entry for each pad.
        names.emplace_back(name ? name : "");
    }
    return names;
}

void WindowInput::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYDOWN:
            // Key repeats come here too, and the set takes no notice of them.
            _heldKeys.insert(event.key.keysym.scancode);
            FeedKeys();
            break;
        case SDL_KEYUP:
            _heldKeys.erase(event.key.keysym.scancode);
            FeedKeys();
            break;
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: HandleMouse(event); break;
        case SDL_MOUSEWHEEL: InputFeed::TurnWheel(event.wheel.preciseY); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: HandleFinger(event); break;
        case SDL_CONTROLLERDEVICEADDED:
        case SDL_CONTROLLERDEVICEREMOVED:
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
        case SDL_CONTROLLERAXISMOTION: HandlePad(event); break;
        default: break;
    }
}

void WindowInput::PointerLeft() {
    // The pointer alone moves. A press that the mouse still holds keeps its finger number and its
    // place.
    InputFeed::MovePointer(NOWHERE);
}

void WindowInput::ReleaseAll() {
    // The records are emptied along with the engine's state, or the next key event would feed the
    // old keys as held again. A finger that is still down is then ignored until it presses anew,
    // as `Move` and `Release` no longer find it.
    _fingerIds.clear();
    _heldKeys.clear();
    for (auto& [number, pad] : _pads) pad.heldButtons = 0;
    InputFeed::ReleaseAll();
}

void WindowInput::HandleMouse(const SDL_Event& event) {
    const bool moved = event.type == SDL_MOUSEMOTION;
    const Vector2 position =
        moved ? MouseToScreen(event.motion.x, event.motion.y) : MouseToScreen(event.button.x, event.button.y);
    InputFeed::MovePointer(position);
    // Without effect unless the left button is down, since only then does the mouse have a finger
    // number.
    Move(MOUSE, position);
    if (moved || event.button.button != SDL_BUTTON_LEFT) return;
    event.type == SDL_MOUSEBUTTONDOWN ? Press(MOUSE, position) : Release(MOUSE);
}

void WindowInput::HandleFinger(const SDL_Event& event) {
    // A touch pad reports fingers too, but it moves the mouse.
    const SDL_TouchDeviceType device = SDL_GetTouchDeviceType(event.tfinger.touchId);
    if (device == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || device == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE) return;

    // Device and finger together, so that the fingers of two touch screens stay apart.
    const Contact finger{event.tfinger.touchId, event.tfinger.fingerId};
    const Vector2 position = ToScreen({event.tfinger.x, event.tfinger.y});
    // A lifted finger is first moved to where it left the screen, and then released.
    event.type == SDL_FINGERDOWN ? Press(finger, position) : Move(finger, position);
    if (event.type == SDL_FINGERUP) Release(finger);
}

void WindowInput::HandlePad(const SDL_Event& event) {
    if (event.type == SDL_CONTROLLERDEVICEADDED) {
        // In this event alone `which` is a device index. In the others it is the instance number,
        // by which `_pads` is kept.
        const int number = SDL_JoystickGetDeviceInstanceID(event.cdevice.which);
        // A pad may be announced twice. Opening it again would add a reference that nothing
        // closes.
        SDL_GameController* controller = _pads.contains(number) ? nullptr : SDL_GameControllerOpen(event.cdevice.which);
        if (controller) _pads[number] = {controller};
        return;
    }
    // SDL's device, button and axis events hold `which` at the same place, so one read serves them
    // all.
    const auto pad = _pads.find(event.cdevice.which);
    if (pad == _pads.end()) return;

    if (event.type == SDL_CONTROLLERDEVICEREMOVED) {
        SDL_GameControllerClose(pad->second.controller);
        // Its held buttons go with it, and `FeedKeys` below then lets go of the keys that only
        // this pad held down.
        _pads.erase(pad);
    } else if (event.type == SDL_CONTROLLERBUTTONDOWN) {
        pad->second.heldButtons |= 1u << event.cbutton.button;
    } else if (event.type == SDL_CONTROLLERBUTTONUP) {
        pad->second.heldButtons &= ~(1u << event.cbutton.button);
    }
    FeedKeys();
    FeedPad();
}

void WindowInput::Press(const Contact& contact, const Vector2& position) {
    // A contact that is already down keeps its number, and a second press is ignored.
    if (_fingerIds.contains(contact)) return;
    const int id = InputFeed::FreeFingerId();
    _fingerIds[contact] = id;
    InputFeed::PressTouch(id, position);
}

void WindowInput::Move(const Contact& contact, const Vector2& position) {
    const auto found = _fingerIds.find(contact);
    if (found != _fingerIds.end()) InputFeed::MoveTouch(found->second, position);
}

void WindowInput::Release(const Contact& contact) {
    // Empty for an unknown contact, such as one forgotten by `ReleaseAll`.
    if (const auto released = _fingerIds.extract(contact)) InputFeed::ReleaseTouch(released.mapped());
}

void WindowInput::FeedKeys() const {
    // The buttons of all pads are merged, one bit for each, so a key stays down while any pad
    // holds it.
    std::uint32_t heldButtons = 0;
    for (const auto& [number, pad] : _pads) heldButtons |= pad.heldButtons;
    const auto keyIsHeld = [&](int scancode) { return _heldKeys.contains(scancode); };
    const auto buttonIsHeld = [&](int button) { return (heldButtons >> button & 1) != 0; };

    for (const Binding& binding : BINDINGS) {
        InputFeed::SetKey(binding.key, std::ranges::any_of(binding.scancodes, keyIsHeld) ||
                                           std::ranges::any_of(binding.buttons, buttonIsHeld));
    }
}

void WindowInput::FeedPad() const {
    // Built afresh from the pads present, so one that was unplugged leaves no steering behind.
    PadState state;
    for (const auto& [number, pad] : _pads) {
        ReadAxis(state.steer, pad.controller, SDL_CONTROLLER_AXIS_LEFTX);
        ReadAxis(state.throttle, pad.controller, SDL_CONTROLLER_AXIS_TRIGGERRIGHT);
        ReadAxis(state.brake, pad.controller, SDL_CONTROLLER_AXIS_TRIGGERLEFT);
    }
    InputFeed::SetPad(state);
}

Vector2 WindowInput::ToScreen(const Vector2& windowShare) const {
    const Vector2Int display = Screen::displaySize();
    const PixelRect picture = FitPicture(Screen::width(), Screen::height(), {0, 0, display.x, display.y});
    // SDL counts rows from the top and the engine from the bottom, hence the flip. If an 800 x 500
    // picture starts at x = 100 in a display of 1000 x 500, and the screen is 400 x 250, the
    // window's middle becomes pixel (500, 250), then half the picture, then (200, 125). Points
    // beside the picture fall outside the screen's range.
    const Vector2 pixel = Vector2(windowShare.x, 1 - windowShare.y) * Vector2(display);
    return (pixel - Vector2(picture.x, picture.y)) / Vector2(picture.width, picture.height) * Screen::size();
}

Vector2 WindowInput::MouseToScreen(int x, int y) const {
    Vector2Int size;
    SDL_GetWindowSize(_window, &size.x, &size.y);
    // Mouse positions are in window units, not pixels, so they are divided by the window's size
    // and not the display's. The half aims at the middle of a unit.
    return ToScreen((Vector2(x, y) + 0.5f) / Vector2(size));
}

}  // namespace vantrel
