/*
 * Opens an SDL window with an OpenGL ES 3 context, makes it the host's drawing device and input
 * source, and runs the frame loop. A frame waits its turn, empties SDL's event queue and then
 * steps the engine, so the step sees the latest input. Quitting, focus, size and F11 are settled
 * here, and other events go on to the input object. Losing the focus pauses the engine and slows
 * the loop. Drawing and input both use the window, so they are taken from the host before it
 * closes.
 */
#include "desktop/window/GameWindow.h"

#include <SDL.h>

#include <clocale>

#include "desktop/drawing/GlContext.h"
#include "desktop/window/WindowInput.h"
#include "engine/graphics/RenderSettings.h"
#include "engine/host/Application.h"
#include "engine/host/Host.h"
#include "engine/host/Screen.h"
#include "engine/input/Input.h"
#include "engine/scene/Engine.h"

namespace vantrel {
namespace {

constexpr const char* NO_DISPLAY = "Vantrel needs a graphical display (X11 or Wayland), and none was found";
constexpr const char* NO_OPENGL = "Vantrel needs a graphics driver with OpenGL ES 3, and none was found";
constexpr int USUAL_REFRESH_RATE = 60;
constexpr int BACKGROUND_WAIT_MILLISECONDS = 500;
const Vector2Int SMALLEST_SIZE(320, 180);

/// The lack, with what SDL says of it.
DisplayError Lacking(DisplayError::Lack lack, const char* what) {
    // Has to follow the failed SDL call directly, since a later one could replace the error text.
    return DisplayError(lack, std::string(what) + ": " + SDL_GetError());
}

class WindowContext : public GlContext {
public:
    // Creating the context also makes it current on this thread. When this throws, the destructor
    // does not run, so no null context is deleted.
    explicit WindowContext(SDL_Window* window) : _window(window), _context(SDL_GL_CreateContext(window)) {
        if (!_context) throw Lacking(DisplayError::Lack::OpenGl, NO_OPENGL);
    }
    ~WindowContext() override { SDL_GL_DeleteContext(_context); }

    PixelRect displayArea() const override {
        PixelRect area;
        // In pixels, which on a high-density display are more than the window's own units.
        SDL_GL_GetDrawableSize(_window, &area.width, &area.height);
        return area;
    }

    void ShowFrame() override { SDL_GL_SwapWindow(_window); }

private:
    SDL_Window* _window;
    SDL_GLContext _context;
};

/// SDL's plain box, which X11 draws in the fonts of the process's character set: in the C locale that is Latin alone,
/// so it is UTF-8 for as long as the box is open.
int ShowMessageBox(const std::string& message, SDL_Window* over) {
    const char* current = std::setlocale(LC_CTYPE, nullptr);
    // Copied, because the next `setlocale` may overwrite the string it returned.
    const std::string kept = current ? current : "C";
    // The user's own locale comes first. `C.UTF-8` steps in where that one is not installed.
    if (!std::setlocale(LC_CTYPE, "")) std::setlocale(LC_CTYPE, "C.UTF-8");
    const int result = SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, Application::productName, message.c_str(), over);
    std::setlocale(LC_CTYPE, kept.c_str());
    return result;
}

bool OpenDisplay() {
    // Left to itself, SDL falls back on a driver that shows nothing. $SDL_VIDEODRIVER still overrides this.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    SDL_SetHint(SDL_HINT_APP_NAME, Application::productName);
    // Otherwise a touch would also arrive as a mouse event, and one finger would press twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");  // the close is told as a window event alone
    // The hints come before this call, which is where SDL picks its driver.
    return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
}

SDL_Window* OpenWindow(const GameWindow::Options& options) {
    if (!OpenDisplay()) throw Lacking(DisplayError::Lack::Display, NO_DISPLAY);
    // The attributes must be set before the window is created, as its pixel format is chosen from
    // them.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // the picture is drawn elsewhere, and copied onto the window

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_Window* window = SDL_CreateWindow(Application::productName, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          options.size.x, options.size.y, flags);
    // The display has opened by now, so a window refused here is put down to the graphics driver.
    if (!window) throw Lacking(DisplayError::Lack::OpenGl, NO_OPENGL);
    // Taken for each side alone, so the minimum never exceeds the size asked for: 300 x 400 gives
    // 300 x 180.
    const Vector2Int smallest = glm::min(SMALLEST_SIZE, options.size);
    SDL_SetWindowMinimumSize(window, smallest.x, smallest.y);
    // SDL starts with text input on where there is a real keyboard, and an input method could then
    // take keys meant for the game.
    SDL_StopTextInput();
    return window;
}

}  // namespace

// `SDL_Quit` ends every subsystem, the one for pads included, so this has to run last. `_window`
// is the first member and is therefore destroyed after `_input`, which closes its pads.
void GameWindow::Closer::operator()(SDL_Window* window) const {
    SDL_DestroyWindow(window);
    SDL_Quit();
}

GameWindow::GameWindow(const Options& options)
    : _window(OpenWindow(options)), _input(std::make_shared<WindowInput>(_window.get())) {
    Host::Install<DrawingDevice>(CreateGlDevice(std::make_unique<WindowContext>(_window.get())));
    Host::Install<InputDevices>(_input);
    HandleEvents();
    // Until this has run `_refreshRate` is 0, and `FramePeriod` divides by it.
    ReadSize();
}

GameWindow::~GameWindow() {
    // Members are destroyed after this body, so the window is still open while both are taken out.
    Host::Install<InputDevices>(nullptr);
    Host::Install<DrawingDevice>(nullptr);
}

void GameWindow::SetIcon(const Image& icon) {
    // Unpremultiplying works in place, and SDL expects plain alpha, hence a copy. The surface only
    // borrows its pixels, so `plain` must outlive it.
    Image plain = icon;
    plain.Unpremultiply();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(plain.pixels().data(), plain.width(), plain.height(), 32,
                                                              plain.width() * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(_window.get(), surface);
    SDL_FreeSurface(surface);
}

void GameWindow::ShowError(const std::string& message) {
    if (ShowMessageBox(message, _window.get()) != 0) {
        Log::Warning(std::string("Cannot show the message over the window: ") + SDL_GetError());
    }
}

void GameWindow::ShowErrorWithoutWindow(const std::string& message) {
    if (ShowMessageBox(message, nullptr) != 0) Log::Debug(std::string("Cannot show the message: ") + SDL_GetError());
}

void GameWindow::Run() {
    while (!Application::isQuitRequested()) RunFrame();
}

void GameWindow::RunFrame() {
    // Nothing moves in the background, so the picture is only redrawn for an event, or now and then.
    const bool wasInBackground = _inBackground;
    // With a null event SDL only waits and leaves what came in the queue, where `HandleEvents`
    // finds it.
    if (wasInBackground) SDL_WaitEventTimeout(nullptr, BACKGROUND_WAIT_MILLISECONDS);
    const float period = FramePeriod();
    const float seconds = _pacer.WaitForNextFrame(period);
    HandleEvents();
    const bool hasReturned = wasInBackground && !_inBackground;
    // The measured time would include the wait in the background, up to half a second. The first
    // step after it counts as one ordinary frame instead.
    Engine::Step(hasReturned ? period : seconds);
}

void GameWindow::HandleEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
}

void GameWindow::Handle(const SDL_Event& event) {
    // Closing the window is the player's wish, which the game may answer first; SIGINT and SIGTERM end it at once.
    if (event.type == SDL_QUIT) {
        Application::Quit();
    } else if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE) {
        Application::AskToQuit();
    } else if (event.type == SDL_WINDOWEVENT) {
        Handle(event.window);
    } else if (event.type == SDL_KEYDOWN && event.key.keysym.scancode == SDL_SCANCODE_F11) {
        // Repeats are dropped, as holding the key would otherwise flip the window back and forth.
        if (!event.key.repeat) ToggleFullscreen();
    } else {
        _input->Handle(event);
    }
}

void GameWindow::Handle(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        // Either event sends the game to the background, but only regaining the focus brings it
        // back.
        case SDL_WINDOWEVENT_FOCUS_LOST: SetInBackground(true); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: SetInBackground(false); break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        // Another display may have another refresh rate, even where the size stays the same.
        case SDL_WINDOWEVENT_DISPLAY_CHANGED: ReadSize(); break;
        case SDL_WINDOWEVENT_LEAVE: _input->PointerLeft(); break;
        default: break;
    }
}

void GameWindow::SetInBackground(bool inBackground) {
    _inBackground = inBackground;
    // Once the focus is gone, releases go to other windows, and a held key would stay down.
    if (inBackground) _input->ReleaseAll();
    Engine::SetPaused(Engine::PauseReason::Background, inBackground);
}

void GameWindow::ToggleFullscreen() {
    // The desktop kind of fullscreen includes this bit, so the test holds for both kinds.
    const bool fullscreen = SDL_GetWindowFlags(_window.get()) & SDL_WINDOW_FULLSCREEN;
    SDL_SetWindowFullscreen(_window.get(), fullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void GameWindow::ReadSize() {
    Vector2Int size;
    SDL_GL_GetDrawableSize(_window.get(), &size.x, &size.y);
    Screen::setDisplaySize(size);

    // Starts at zero, so a failed query gives the usual rate, as does a display that does not tell
    // its own.
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(_window.get()), &mode);
    _refreshRate = mode.refresh_rate > 0 ? mode.refresh_rate : USUAL_REFRESH_RATE;
}

float GameWindow::FramePeriod() {
    // A count of 0 is treated as 1, so frames are paced in any case. A count of 2 at 60 Hz gives
    // 1/30 of a second.
    const int interval = std::max(QualitySettings::vSyncCount(), 1);
    // Set only when it changes. `_swapInterval` starts at 0, which `interval` cannot be, so the
    // first frame always sets it.
    if (interval != _swapInterval) SDL_GL_SetSwapInterval(interval);
    _swapInterval = interval;
    return static_cast<float>(interval) / static_cast<float>(_refreshRate);
}

}  // namespace vantrel
