// Feeds the engine's input from the window's events. The mouse and each real finger take the lowest free finger
// number. Several keys and pad buttons share each `Key`, which is down while any of them is. Pads may come and go.
#pragma once

#include <cstdint>
#include <map>
#include <set>

#include "engine/host/InputDevices.h"
#include "engine/math/Math.h"

struct SDL_Window;
struct _SDL_GameController;
union SDL_Event;

namespace vantrel {

class WindowInput : public InputDevices {
public:
    explicit WindowInput(SDL_Window* window);
    WindowInput(const WindowInput&) = delete;
    WindowInput& operator=(const WindowInput&) = delete;
    ~WindowInput() override;

    std::vector<std::string> joystickNames() const override;

    void Handle(const SDL_Event& event);
    void PointerLeft();
    void ReleaseAll();

private:
    /// The mouse, or a finger on one of the touch screens.
    using Contact = std::pair<std::int64_t, std::int64_t>;

    struct Pad {
        _SDL_GameController* controller;
        std::uint32_t heldButtons = 0;
    };

    void HandleMouse(const SDL_Event& event);
    void HandleFinger(const SDL_Event& event);
    void HandlePad(const SDL_Event& event);

    void Press(const Contact& contact, const Vector2& position);
    void Move(const Contact& contact, const Vector2& position);
    void Release(const Contact& contact);

    void FeedKeys() const;
    void FeedPad() const;
    /// From fractions of the window, counted from its top left corner, to the pixels of a touch.
    Vector2 ToScreen(const Vector2& windowShare) const;
    Vector2 MouseToScreen(int x, int y) const;

    SDL_Window* _window;
    std::map<Contact, int> _fingerIds;
    std::set<int> _heldKeys;   ///< Scancodes.
    std::map<int, Pad> _pads;  ///< By SDL's instance number.
};

}  // namespace vantrel
