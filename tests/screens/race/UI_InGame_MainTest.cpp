/*
 * Drives the race HUD through a small trial race and checks what it shows as simulated time
 * passes. The fixture's Open builds the race before it shows the screen, then runs one frame.
 * Cases move the clock with RunSeconds, change the motorbike's result board or the settings, and
 * read the widgets. The rear markers for rivals are tested on their own, without a race.
 */
#include "screens/race/hud/UI_InGame_Main.h"

#include "data/GameSetting.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Sprite.h"
#include "foundation/tools/CTime.h"
#include "support/RaceTest.h"

namespace vantrel {
namespace {

class HudTest : public RaceTest {
protected:
    HudTest() {
        GameSetting::instance().controllerGuide = false;
        GameSetting::instance().automaticDriving = false;
    }

    UI_InGame_Main& Open(int racers) {
        // The race has to exist before the screen is shown. The options keep the computer off the
        // player's motorbike, so a case alone decides what that motorbike does.
        race.emplace(TrialRace::Options{.racers = racers, .laps = 3, .computerRidesPlayer = false});
        UI_InGame_Main& hud = *UI::Show<UI_InGame_Main>();
        RunFrames(1);
        return hud;
    }
};

TEST(AIBacksidePointTest, SightsOnlyRivalsCloseBehindTheCamera) {
    // The camera looks along +x and slightly down. A rival 1 ahead or 31 behind gives no sighting.
    // The one at {88, 9, 47} is 12 behind, although it is also 6 higher and 3 aside: distance is
    // taken along the level heading alone. Right is -z here, so z 47 gives 3 and z 54 gives -4.
    const auto sight = [](const Vector3& rival) { return AIBacksidePoint::Sight({100, 3, 50}, {1, -0.3f, 0}, rival); };
    EXPECT_FALSE(sight({101, 0, 50}));
    EXPECT_FALSE(sight({69, 0, 50}));
    EXPECT_NEAR(sight({88, 9, 47}).value().distance, 12, 0.01f);
    EXPECT_NEAR(sight({88, 9, 47}).value().rightDistance, 3, 0.01f);
    EXPECT_NEAR(sight({88, 0, 54}).value().rightDistance, -4, 0.01f);
}

TEST_F(HudTest, OfTwoRearMarkersThatOverlapTheNearerIsOnTopAndKeepsItsFigure) {
    GameObject& group = GameObject::Create("Markers");
    GameObject& source = GameObject::Create("Marker", &group.transform());
    source.AddComponent<Sprite>().setSize({80, 50});
    GameObject::Create("Distance", &source.transform()).AddComponent<Label>();
    std::vector<AIBacksidePoint> markers;
    // The markers at 5 and 12 are nearly in line and overlap; the one at 20 lies 6 to the left and
    // stands clear.
    for (const AIBacksidePoint::Sighting& sighting : {AIBacksidePoint::Sighting{5, 0}, {12, 1}, {20, -6}}) {
        markers.emplace_back(source).setDistance(sighting.distance);
        markers.back().setRightDistance(sighting.rightDistance);
    }
    AIBacksidePoint::Stack(markers);

    const std::vector<Sprite*> plates = group.GetComponentsInChildren<Sprite>();
    // The source marker is under the group as well and comes first, so the copies start at index
    // 1. A greater depth is drawn on top.
    EXPECT_GT(plates.at(1)->depth, plates.at(2)->depth);
    std::string figures;
    group.VisitTree([&figures](const GameObject& part) {
        if (const auto* label = part.GetComponent<Label>(); label && part.activeSelf()) figures += label->text();
    });
    // The overlapped 12m figure is switched off, while its plate stays.
    EXPECT_EQ(figures, "5m20m");
}

TEST_F(HudTest, TheLightsReleaseTheRacersAndPausesNest) {
    UI_InGame_Main& hud = Open(2);
    // The start falls between 3.4 and 3.65 seconds after the first frame.
    RunSeconds(3.4f);
    EXPECT_FALSE(motorbike().resultBoard.start);
    RunSeconds(0.25f);
    EXPECT_TRUE(motorbike().resultBoard.start);
    RunSeconds(1.2f);

    // A resume without a pause must not be saved up, or the two pauses below would end after a
    // single resume.
    hud.Resume();
    hud.Pause();
    hud.Pause();
    hud.Resume();
    EXPECT_EQ(CTime::instance().timeScale, 0);
    hud.Resume();
    EXPECT_EQ(CTime::instance().timeScale, race->manager().timeScale);
    RunSeconds(1);
    EXPECT_EQ(motorbike().engineAudioMasterVolume, 1) << "a pause must not end the engine's fade";

    // With equal positions the tie goes to the player, who stays first.
    race->manager().AILinks[0]->motorbike->positionValue = motorbike().positionValue;
    EXPECT_EQ(hud.LapPositionProcess(), 1);
}

TEST_F(HudTest, ABestLapTakesThePlaceOfTheRunningTimeForAWhile) {
    UI_InGame_Main& hud = Open(1);
    ResultBoard& board = motorbike().resultBoard;
    // Laps count from 0 on the board, so 2 is shown as 3/3.
    board.lap = 2;
    board.bestLapTime.setTime(61.5f);
    board.nowToBestLapDiffTime.setTime(-1.25f);
    board.onFinish(motorbike(), true, true);
    // The best lap is still up after 4 seconds and has given way to the running time by 5.5.
    RunSeconds(4);
    EXPECT_EQ(hud.UI_Default_lap->text(), "3/3");
    EXPECT_EQ(hud.UI_Default_bestLapTimeLabel->text(), "01:01.500 -01.250");
    EXPECT_TRUE(hud.UI_Default_bestLapTime->activeInHierarchy());
    EXPECT_FALSE(hud.UI_Default_lapTime->activeInHierarchy());
    RunSeconds(1.5f);
    EXPECT_FALSE(hud.UI_Default_bestLapTime->activeInHierarchy());
    EXPECT_TRUE(hud.UI_Default_lapTime->activeInHierarchy());
}

TEST_F(HudTest, TheWrongWayTakesSeveralLooksToShowAndOneToClear) {
    GameSetting::instance().controller = GameSetting::Controller::Touch1;
    const UI_InGame_Main& hud = Open(1);
    // Runs past the starting lights, so that the race is on before the motorbike turns round.
    RunSeconds(5);
    root().Rotate({0, 180, 0});
    // Nothing shows 1.5 seconds after the turn, the warning is up by 3.5, and a second half turn
    // clears it within one second.
    RunSeconds(1.5f);
    EXPECT_FALSE(hud.UI_Default_wrongWay->activeSelf());
    RunSeconds(2);
    EXPECT_TRUE(hud.UI_Default_wrongWay->activeSelf());
    root().Rotate({0, 180, 0});
    RunSeconds(1);
    EXPECT_FALSE(hud.UI_Default_wrongWay->activeSelf());
}

TEST_F(HudTest, AReversedPadLightsTheArrowThatLiesOnTheSteeredSide) {
    GameSetting::instance().controller = GameSetting::Controller::Button;
    GameSetting::instance().controllerReverse = true;
    UI_InGame_Main& hud = Open(1);
    hud.OnInput(InputController::InputCode::Handle, -0.5f);

    const Sprite& left = *hud.UI_Controller_buttonArrowLeft;
    const Sprite& right = *hud.UI_Controller_buttonArrowRight;
    // Reversing moves the pad to the right half but must not swap its arrows: left still lies left
    // of right, and steering by -0.5 lights the left one.
    EXPECT_GT(left.transform().position().x, 0);
    EXPECT_LT(left.transform().position().x, right.transform().position().x);
    EXPECT_NEAR(left.alpha() - right.alpha(), 0.2f, 1e-4f);
    EXPECT_EQ(hud.UI_Default_inputMinuxXSlider->value(), 0.5f);
    EXPECT_EQ(hud.UI_Default_inputPlusXSlider->value(), 0);
}

}  // namespace
}  // namespace vantrel
