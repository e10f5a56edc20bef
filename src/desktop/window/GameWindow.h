// The game's window. While it lives it is the host's drawing device, and the source of the engine's input, of its
// pause in the background, and of the wish to quit (closing it, SIGINT or SIGTERM).
#pragma once

#include <memory>
#include <string>

#include "desktop/window/FramePacer.h"
#include "engine/math/Math.h"

struct SDL_Window;
struct SDL_WindowEvent;
union SDL_Event;

namespace vantrel {

class Image;
class WindowInput;

class GameWindow {
public:
    struct Options {
        Vector2Int size{1280, 720};
        bool fullscreen = false;  ///< F11 changes it later.
    };

    /// Throws `DisplayError` when there is no display, or no OpenGL ES 3.
    explicit GameWindow(const Options& options);
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;
    ~GameWindow();

    void SetIcon(const Image& icon);
    /// Tells the player why the game must end, in the system's plain box over the window, and waits until they have
    /// read it.
    void ShowError(const std::string& message);
    /// The same where no window could be opened. Without a display it shows nothing.
    static void ShowErrorWithoutWindow(const std::string& message);

    /// Steps the engine at the pace of the display until the application is asked to quit.
    void Run();
    /// Waits for the next frame's turn, takes the events, and steps the engine once.
    void RunFrame();

private:
    /// Closes what it is given, so that a constructor that throws leaves nothing open.
    struct Closer {
        void operator()(SDL_Window* window) const;
    };

    void HandleEvents();
    void Handle(const SDL_Event& event);
    void Handle(const SDL_WindowEvent& event);
    void SetInBackground(bool inBackground);
    void ToggleFullscreen();
    void ReadSize();
    /// Seconds that a frame should last.
    float FramePeriod();

    std::unique_ptr<SDL_Window, Closer> _window;
    std::shared_ptr<WindowInput> _input;
    FramePacer _pacer;
    int _refreshRate = 0;  ///< Hertz.
    int _swapInterval = 0;
    bool _inBackground = false;
};

}  // namespace vantrel
