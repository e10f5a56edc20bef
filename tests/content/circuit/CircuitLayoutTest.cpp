/*
 * Lays out a rectangular circuit with four rounded corners and checks the geometry, the refusals
 * and the road data derived from it. The plan runs clockwise seen from above, so its bends turn
 * right and its first straight runs along +z at x = 0. Tests spoil or query fresh copies of that
 * plan; the last one reads the game's own circuits instead.
 */
#include "content/circuit/CircuitLayout.h"

#include <gmock/gmock.h>

#include <set>

#include "content/circuit/CircuitQuads.h"
#include "content/circuit/CircuitTrack.h"
#include "engine/assets/Fields.h"
#include "race/road/RoadData.h"
#include "support/EngineTest.h"

namespace vantrel {
namespace {

using CircuitTest = EngineTest;

CircuitPlan Oblong() {
    CircuitPlan plan{.name = "Oblong"};
    for (const Vector2& at : {Vector2(0, 300), Vector2(200, 300), Vector2(200, -300), Vector2(0, -300)}) {
        plan.corners.push_back({.at = at, .radius = 50});
    }
    return plan;
}

TEST_F(CircuitTest, RoundsThePolygonAndBeginsOnTheFinishLine) {
    const CircuitLayout layout(Oblong());
    // The sides add up to 2 * (200 + 600) = 1600. A right angle of radius 50 takes 50 off both its
    // sides and adds a quarter circle, so four of them take 400 and add 100 * PI.
    EXPECT_NEAR(layout.length(), 1600 - 400 + 100 * PI, 0.01f);
    EXPECT_TRUE(IsNear(layout.section(0).centre, {0, 0, 0}));

    const CircuitLayout::Section& apex = layout.section(layout.IndexAt(layout.bends()[0].middle()));
    EXPECT_NEAR(apex.curvature, 1 / 50.f, 1e-3);
    EXPECT_TRUE(apex.rightSide.kerb);
    EXPECT_GT(apex.racingLine, 3);
    // Clearance counts from 7 + 2 out from the centre line, so a point 20 to the left has 11 to
    // spare.
    EXPECT_NEAR(layout.Locate({-20, 0, 30}).clearance, 20 - 7 - 2, 1e-3);
}

TEST_F(CircuitTest, RefusesWhatCannotBeRacedOn) {
    const std::pair<const char*, void (*)(CircuitPlan&)> faults[] = {
        {"three corners", [](CircuitPlan& plan) { plan.corners.resize(2); }},
        {"4 m wide", [](CircuitPlan& plan) { plan.width = 4; }},
        {"corner 2 is tighter", [](CircuitPlan& plan) { plan.corners[1].radius = 10; }},
        {"corner 2 needs a radius", [](CircuitPlan& plan) { plan.corners[1].radius = 0; }},
        {"before corner 2 is", [](CircuitPlan& plan) { plan.corners[1].radius = 180; }},
        {"too steep", [](CircuitPlan& plan) { plan.corners[1].height = 90; }},
        {"inner wall folds", [](CircuitPlan& plan) { plan.verge.width = 45; }},
        {"grid does not fit", [](CircuitPlan& plan) { plan.corners[2].at.y = plan.corners[3].at.y = -80; }},
        {"runs into itself",
         [](CircuitPlan& plan) {
             // The new corner at x = -40 pulls the far straight across the one at x = 0.
             plan.corners.insert(plan.corners.begin() + 2, {.at = {-40, 0}, .radius = 30});
         }},
    };
    for (const auto& [message, spoil] : faults) {
        CircuitPlan plan = Oblong();
        spoil(plan);
        // With parentheses instead of braces this statement would declare a variable called plan
        // and never build a layout from the spoilt one.
        EXPECT_THAT([&] { CircuitLayout{plan}; }, testing::ThrowsMessage<CircuitError>(testing::HasSubstr(message)));
    }
}

TEST_F(CircuitTest, TheTrackFollowsARiderBothWaysAndLeadsAlongALane) {
    const CircuitLayout layout(Oblong());
    auto& road = GameObject::Create("Road Data").AddComponent<RoadData>();
    FillRoadData(road, layout);

    int line = 0;
    Vector3 forward;
    float past = 0;
    road.GetData({3, 0, -1}, line, forward, past);
    EXPECT_EQ(line, road.lastIndex());
    // The line found just behind the finish is handed back in, so the search has to carry on over
    // the end of the lap.
    road.GetData({3, 0, 100}, line, forward, past);
    EXPECT_NEAR(road.datas[line].lineLeft.z + past, 100, 1e-3);
    EXPECT_LT(past, 2 * layout.spacing());
    EXPECT_EQ(road.datas[line].drivingGuide, RoadData::DrivingGuide::Forward);

    road.drivingIndex = 1;
    // The arc begins at z = 300 - 50 = 250, and the guide must announce the right turn before it.
    EXPECT_EQ(road.GetData(120, line).drivingGuide, RoadData::DrivingGuide::RightShrot);
    const Vector3 lane = road.datas[road.lastIndex()].drivings[1].point;
    EXPECT_TRUE(IsNear(road.GetDrivingPoint(20, 2, road.lastIndex()), lane + Vector3(2, 0, 20), 0.2f));
}

TEST_F(CircuitTest, EveryCircuitHasAllFiveSurfaces) {
    for (const std::string& path : Resources::List("Circuits")) {
        std::set<RoadType> surfaces;
        for (const CircuitQuad& quad : CircuitQuads::Ground(*Resources::Load<CircuitLayout>(path)))
            surfaces.insert(quad.surface);
        EXPECT_EQ(surfaces.size(), 5u) << path;
    }
}

}  // namespace
}  // namespace vantrel
