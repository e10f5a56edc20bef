/*
 * Shows the race screen over a two-racer trial and compares the gantry's three lamps with a
 * timetable counted from the screen's opening. The gantry is added before the screen so that it is
 * there for the whole sequence. A last second past the table shows the lamps dark and the
 * component switched off.
 */
#include "content/scenery/StartLights.h"

#include "data/GameSetting.h"
#include "engine/graphics/MeshRenderer.h"
#include "screens/race/hud/UI_InGame_Main.h"
#include "support/RaceTest.h"

namespace vantrel {
namespace {

using StartLightsTest = RaceTest;

TEST_F(StartLightsTest, TheGantrysLampsFollowTheLightsOnTheScreen) {
    GameSetting::instance().controllerGuide = false;
    race.emplace(TrialRace::Options{.racers = 2, .laps = 1, .computerRidesPlayer = false});
    StartLights& lights = StartLights::AddTo(GameObject::Create("Scenery"), Matrix4(1), 0);
    RunFrames(2);
    UI::Show<UI_InGame_Main>();

    // Seconds from the screen's opening, and which of red, yellow and green shine.
    const struct {
        float at;
        std::array<bool, 3> lit;
    } steps[] = {{0.5f, {}}, {1.5f, {true, true, true}}, {2.5f, {false, true, true}}, {4, {false, false, true}}};
    float now = 0;
    for (const auto& [at, lit] : steps) {
        SCOPED_TRACE(at);
        // The table holds times since the opening but RunSeconds takes a duration, so the row at 4
        // runs 4 - 2.5 = 1.5 s. The rows must stay in rising order.
        RunSeconds(at - now);
        now = at;
        for (std::size_t lamp = 0; lamp < lit.size(); ++lamp) EXPECT_EQ(lights.lamps[lamp]->enabled(), lit[lamp]);
    }
    RunSeconds(1);
    for (const MeshRenderer* lamp : lights.lamps) EXPECT_FALSE(lamp->enabled());
    EXPECT_FALSE(lights.enabled()) << "it stops looking once the lights are over";
}

}  // namespace
}  // namespace vantrel
