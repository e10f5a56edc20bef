// The start-up screen. It starts the services and plays the splash steps, one of which asks for permissions and signs
// the player in; then it loads that player's state and goes on to the lobby. Every change of player comes back here.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "foundation/tools/ColorTool.h"
#include "foundation/tools/Platform.h"
#include "foundation/ui/UI_BasicMonitor.h"

namespace vantrel {

class Label;
class Sprite;
class UI_Curtain;

class UI_Initialize final : public UI_BasicMonitor {
public:
    using Permissions = std::vector<std::string>;

    /// One splash step. Times are seconds, and a fade of 0 is none.
    struct Show {
        Ref<GameObject> target;
        Color fadeInColor = ColorTool::black;
        float fadeInTime = 0.3f;
        std::string audioID;
        bool isVideo = false;  ///< `target` carries a video player, and may carry a `Picture` to show it in.
        float viewTime = 2;
        bool login = false;
        Ref<Sprite> touchScreen;  ///< A prompt that waits for a touch; it may be null.
        float touchScreenFadeInOutTime = 0.2f;
        Color fadeOutColor = ColorTool::black;
        float fadeOutTime = 0.5f;
        Platform platform = Platform::All;
        bool skippable = false;

        void Describe(Fields& fields);
    };

    static inline bool skip = false;  ///< Leaves the skippable steps out.

    /// Explains and requests the permissions, unless all are granted. The answer is not read.
    static Routine PermissionProcess(Permissions permissions, std::string message);
    static Routine PermissionProcess(std::string permission, std::string message);
    /// Asks twice at most, and then offers the system's settings page with `tryMessage`.
    static Routine PermissionProcess(Permissions permissions, std::string message, std::string tryMessage);
    static Routine PermissionProcess(std::string permission, std::string message, std::string tryMessage);
    /// Calls `onProcess`, waits, and then waits for the application to be in front again.
    static Routine WaitProcess(std::function<void()> onProcess, float delay);

    void Describe(Fields& fields) override;
    void OnBack() override;
    void UI_OnTouchClick() { _touch = true; }

    float changeResolutionPostDelay = 0.1f;  ///< Seconds.
    std::vector<Show> shows;
    std::string nextLoadLevelName;  ///< Empty stays on this screen.
    Ref<Label> UI_companyPolicy;
    Ref<Label> UI_version;

private:
    void Created() override;
    void Started() override { StartRoutine(Initialize()); }
    void DrawOverlay() override;

    Routine Initialize();
    Routine Play(Show show, Ref<GameObject> previous, Ref<UI_Curtain> curtain);
    static Routine View(Show show);
    static Routine SetUpPermissions();
    static Routine SignIn();
    Routine AwaitTouch(Ref<Sprite> prompt, float fadeTime);

    static inline bool _setupPermission = true;  ///< The permission step has yet to run in this process.

    bool _back = false;  ///< The back key asks whether to quit.
    bool _touch = false;
    Color _bugMobileMovieTexture{0, 0, 0, 0.01f};
};

}  // namespace vantrel
