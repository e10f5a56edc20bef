// The real window on an X server of its own, driven by xdotool.
#include "desktop/window/GameWindow.h"

#include <SDL.h>
#include <gmock/gmock.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "desktop/drawing/GlContext.h"
#include "engine/graphics/Graphics.h"
#include "engine/host/Application.h"
#include "engine/host/Screen.h"
#include "engine/input/Input.h"
#include "engine/scene/Engine.h"
#include "engine/widgets/Button.h"
#include "foundation/tools/InputTool.h"
#include "support/EngineTest.h"

namespace vantrel {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

/// Sets DISPLAY to a new X server, which ends with this object or with the process.
class VirtualDisplay {
public:
    // The server picks a free display number itself and writes it, with a newline, to the pipe.
    // Reading it here also makes the constructor wait until the server can be used.
    VirtualDisplay() {
        int channel[2];
        if (pipe(channel) != 0) throw std::runtime_error("no pipe");
        const std::string writeEnd = std::to_string(channel[1]);
        _server = fork();
        if (_server == 0) {
            // Covers a test process that dies without running the destructor.
            prctl(PR_SET_PDEATHSIG, SIGTERM);
            execlp("Xvfb", "Xvfb", "-displayfd", writeEnd.c_str(), "-screen", "0", "1024x768x24", "-noreset", nullptr);
            // Reached when Xvfb could not be started. _exit skips the exit handlers and buffered
            // output that the child copied from the test process.
            _exit(EXIT_FAILURE);
        }
        // With the parent's write end still open, the read below would never see the end of the
        // pipe if the server died.
        close(channel[1]);
        std::string name = ":";
        for (char digit; read(channel[0], &digit, 1) == 1 && digit != '\n';) name += digit;
        close(channel[0]);
        setenv("DISPLAY", name.c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
    }
    ~VirtualDisplay() {
        // After a failed fork the value is -1, and kill(-1) would signal every process this user
        // may signal.
        if (_server <= 0) return;
        kill(_server, SIGTERM);
        waitpid(_server, nullptr, 0);
    }

private:
    pid_t _server;
};

class GameWindowTest : public EngineTest {
protected:
    // The members are built before this body runs, so the window already exists when xdotool looks
    // for it.
    GameWindowTest() { Drive("windowfocus %1"); }

    /// In the commands, %1 is the game's window.
    static void Drive(const std::string& commands) {
        // The commands go through the shell as they stand, chained behind the search that finds
        // the window. A failed assertion leaves this function but not the test that called it.
        ASSERT_EQ(std::system(("xdotool search --sync --onlyvisible --name '^Vantrel$' " + commands).c_str()), 0);
    }

    bool RunsUntil(const std::function<bool()>& condition) {
        // The condition is tested before each frame, so one that already holds runs none. The
        // frames are needed for the window to take in what xdotool sent; the deadline keeps a lost
        // event from hanging the test.
        for (const auto end = Clock::now() + 20s; !condition(); window.RunFrame()) {
            if (Clock::now() > end) return false;
        }
        return true;
    }

    // Must stay above the window: it is made first, so that DISPLAY is set when the window opens,
    // and it is destroyed last.
    VirtualDisplay display;
    GameWindow window{{.size = {640, 360}}};
};

TEST_F(GameWindowTest, AClickReachesAButtonAlsoInAWindowOfAnotherShape) {
    Screen::SetResolution(640, 360);
    GameObject& root = Spawn(R"(
template: Prefab/UI/UI Root (2D)
children:
  Go: {position: [400, 200], Widget: {size: [40, 40]}, Button: {sound: ''}})");
    int clicks = 0;
    root.GetComponentInChildren<Button>()->clicked.Add([&] { ++clicks; });
    window.RunFrame();

    // The button lies 200 pixels right of and 100 above the middle (320, 180), which is its
    // position [400, 200] at half size.
    Drive("mousemove --window %1 520 80 click 1");
    EXPECT_TRUE(RunsUntil([&] { return clicks == 1; }));

    Drive("windowmove %1 0 0 windowsize %1 960 740");
    // The second click is aimed at the new shape, so it must wait until the game has seen the
    // resize.
    ASSERT_TRUE(RunsUntil([] { return Screen::displaySize() == Vector2Int(960, 740); }));
    EXPECT_EQ(Graphics::pixelScale(), 1.5f);
    // The 640 by 360 picture grows 1.5 times to 960 by 540, which leaves 100 pixels above and
    // below in a height of 740. The first click's point becomes x = 520 * 1.5 = 780 and y = 80 *
    // 1.5 + 100 = 220.
    Drive("mousemove --window %1 780 220 click 1");
    EXPECT_TRUE(RunsUntil([&] { return clicks == 2; }));
}

TEST_F(GameWindowTest, KeysAndWheelArriveAndLosingTheFocusPausesAndLetsGo) {
    // Button 4 is the wheel turned up. It is sent last, so once the wheel shows, the key events
    // before it have been sent too.
    Drive("keydown a keydown Left keyup a mousemove --window %1 9 9 click 4");
    ASSERT_TRUE(RunsUntil([] { return Input::wheel() > 0; }));
    window.RunFrame();
    EXPECT_TRUE(Input::GetKey(Key::Left)) << "one of its two keys is still down";

    Drive("windowminimize %1 windowunmap %1");
    EXPECT_TRUE(RunsUntil(Engine::isPaused));
    // No keyup was sent for the Left key: losing the focus is what lets go of it.
    EXPECT_FALSE(Input::GetKey(Key::Left));

    // Drive would not find the window here, as it searches among visible windows and this one is
    // unmapped.
    ASSERT_EQ(std::system("xdotool search --name '^Vantrel$' windowmap --sync %1 windowfocus %1"), 0);
    EXPECT_TRUE(RunsUntil([] { return !Engine::isPaused(); }));
}

TEST_F(GameWindowTest, APadMayComeAndGo) {
    // Without this hint SDL drops joystick events while the window lacks the focus.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    // Real pads may be attached to the machine, so the test counts from what is there.
    const std::size_t padsBefore = InputTool::GetJoystickNames().size();
    const int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                 SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_TRUE(RunsUntil([&] { return InputTool::GetJoystickNames().size() == padsBefore + 1; }));

    // SDL finds a joystick by its instance id once it has been opened, hence the wait for the new
    // name above.
    SDL_Joystick* pad = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(device));
    SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, SDL_JOYSTICK_AXIS_MIN);
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_Y, 1);
    EXPECT_TRUE(RunsUntil([] { return Input::pad().steer == -1 && Input::GetButton("Change Camera"); }));

    // The axis and the button are still held at this point, so the pad's removal has to reset
    // both.
    SDL_JoystickDetachVirtual(device);
    EXPECT_TRUE(RunsUntil([] { return Input::pad().steer == 0 && !Input::GetButton("Change Camera"); }));
}

TEST_F(GameWindowTest, FramesArePacedAndASignalEndsTheRun) {
    window.RunFrame();
    const auto start = Clock::now();
    for (int frame = 0; frame < 20; ++frame) window.RunFrame();
    // More than 15 ms a frame on average; twenty frames at sixty a second take about 333 ms. The
    // frame run before the clock starts keeps first-time work out of the measure.
    EXPECT_GT(Clock::now() - start, 300ms);

    // Unhandled, this signal would end the test process, so getting past this line already shows
    // that the game catches it.
    std::raise(SIGTERM);
    EXPECT_TRUE(RunsUntil(Application::isQuitRequested));
}

TEST(GameWindowWithoutDisplayTest, SaysWhatIsMissing) {
    // VirtualDisplay leaves its variables set in this process, so they must go before a window can
    // fail for want of a display.
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER"})
        unsetenv(variable);
    EXPECT_THAT([] { GameWindow window({}); }, testing::ThrowsMessage<DisplayError>(testing::HasSubstr("display")));
}

}  // namespace
}  // namespace vantrel
