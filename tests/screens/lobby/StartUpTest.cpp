/*
 * Runs the start of the game from small node descriptions and checks the sequence of opening
 * steps, the permission dialogue, the back key and the stop on bad tables. Start spawns a
 * UI_Initialize with a fixed set of children, and the steps passed to it name those children as
 * targets. Shows then tells which target is active after a given time. Whatever the sequence
 * depends on, such as a decoder, a clip or a restart request, is set up before Start.
 */
#include <gmock/gmock.h>

#include "data/GameData.h"
#include "desktop/DesktopAndroid.h"
#include "desktop/video/TheoraDecoder.h"
#include "engine/assets/Node.h"
#include "engine/graphics/Overlay.h"
#include "engine/host/Application.h"
#include "engine/host/Host.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Picture.h"
#include "foundation/ui/UI_Curtain.h"
#include "screens/lobby/startup/Initialize0.h"
#include "screens/lobby/startup/UI_Initialize.h"
#include "support/TestClip.h"
#include "support/WidgetTest.h"

namespace vantrel {
namespace {

class StartUpTest : public WidgetTest {
protected:
    // The steps are pasted into the node text as they are, so they must be valid in that notation.
    // The three targets begin inactive, which means that one found active was switched on by the
    // sequence.
    UI_Initialize& Start(const std::string& shows) {
        screen = SpawnWidgets("UI_Initialize: {UI_companyPolicy: Text, UI_version: Text, shows: " + shows + R"(}
children:
  Text: {Label: {}}
  First: {active: false}
  Second: {active: false}
  Film: {active: false, VideoPlayer: {clip: Intro}, Picture: {size: [300, 200]}}
)");
        return *screen->GetComponent<UI_Initialize>();
    }

    // The step has to be one of the children named in Start, because the result of Find is used
    // without a test.
    bool Shows(const std::string& step) const { return screen->transform().Find(step)->gameObject().activeSelf(); }

    Ref<GameObject> screen;
};

TEST_F(StartUpTest, AVideoStepLastsAsLongAsItsClip) {
    Host::Install<VideoDecoder>(std::make_shared<TheoraDecoder>());
    WriteAsset("Intro.ogv", EncodeClip());
    // The viewTime of 9 must lose against the clip's own length: the film is still there after 0.9
    // seconds and has made way for the next step after 1.2.
    Start("[{target: Film, isVideo: true, fadeInTime: 0.01, fadeOutTime: 0, viewTime: 9}, {target: First}]");
    RunSeconds(0.9f);
    EXPECT_GT(PixelAt(Capture(), {100, 50}).b, 200);
    EXPECT_FALSE(Shows("First"));
    RunSeconds(0.3f);
    EXPECT_TRUE(Shows("First"));
    EXPECT_FALSE(Shows("Film"));
}

TEST_F(StartUpTest, ARestartSkipsWhatItMayAndTheFirstShownStepFadesInFromBlack) {
    GameData::restarting()({.initializeSkip = true});
    // First is left out because it is skippable and the restart asks for skipping, and Film
    // because it is meant for another platform. Second is therefore the first step shown, and its
    // red fadeInColor gives way to black.
    Start(R"([{target: First, skippable: true}, {target: Film, platform: iOS},
              {target: Second, fadeInColor: "#FF0000", viewTime: 0.1}])");
    RunSeconds(0.1f);
    EXPECT_TRUE(Shows("Second"));
    EXPECT_EQ(screen->GetComponentInChildren<UI_Curtain>()->color().r, 0);
    // The player's data is not there yet while the steps are showing; it is loaded by the time of
    // the last check.
    EXPECT_EQ(GameData::instance().selectMotorbike(), nullptr);
    RunSeconds(1.2f);
    EXPECT_NE(GameData::instance().selectMotorbike(), nullptr);
}

TEST_F(StartUpTest, APermissionWithASecondChanceIsAskedForTwiceAndThenOffersTheSettings) {
    struct Refusing final : DesktopAndroid {
        using DesktopAndroid::DesktopAndroid;
        // The permission is refused for good, so the routine has to go through its second chance
        // and on to the settings.
        bool HasUserAuthorizedPermission(std::string_view) override { return false; }
        void RequestUserPermissions(const std::vector<std::string>&) override { ++requests; }
        int requests = 0;
    };
    const auto android = std::make_shared<Refusing>(folder);
    Host::Install<AndroidBridge>(android);

    const RoutineHandle asking = Start("[]").StartRoutine(UI_Initialize::PermissionProcess("camera", "Why", "Sorry"));
    // Each pass waits for the explanation, accepts it and leaves time for the request to be made
    // and refused.
    for (int pass = 0; pass < 2; ++pass) {
        RunSeconds(0.3f);
        TapButton("OK");
        RunSeconds(1.3f);
    }
    EXPECT_EQ(android->requests, 2);
    // After two requests the routine waits on its last dialogue and ends when the player chooses
    // to go on.
    EXPECT_TRUE(asking.isRunning());
    TapButton("CONTINUE TO GAME");
    RunFrames(1);
    EXPECT_FALSE(asking.isRunning());
}

TEST_F(StartUpTest, TheBackKeyQuitsOnlyUnderTheWarningOfAHangingLoad) {
    auto& boot = *Spawn("Initialize0: {}").GetComponent<Initialize0>();
    // No warning is up yet, so this press must be ignored, or a stray key would end a normal load.
    PressBack();
    EXPECT_FALSE(Application::isQuitRequested());
    EXPECT_FALSE(Overlay::PlanView());
    boot.OnLoadLevelFail();
    PressBack();
    EXPECT_TRUE(Overlay::PlanView());
    EXPECT_TRUE(Application::isQuitRequested());
}

TEST_F(StartUpTest, FaultyTablesEndTheStart) {
    // The tables are kept for the whole process: the shipped motorbike goes back when the case ends.
    GameData& data = GameData::instance();
    const int shipped = std::exchange(data.DEFAULT_MOTORBIKE_ID, 9999);
    Scenes::Load("Initialize1");
    // The error comes out of the running frames, so it is caught around RunSeconds. EXPECT_THAT
    // carries on after a failure, which lets the line that puts the id back run either way.
    EXPECT_THAT([] { RunSeconds(0.5f); }, testing::ThrowsMessage<AssetError>(testing::HasSubstr("tables are faulty")));
    data.DEFAULT_MOTORBIKE_ID = shipped;
}

}  // namespace
}  // namespace vantrel
