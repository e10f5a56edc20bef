#include <gtest/gtest.h>

#include "race/flow/MiniMap.h"

namespace vantrel {
namespace {

// The fit reads the ground plane, x and z, as the points do: a hill's height moves nothing on the map.
TEST(MiniMapTest, AFitPutsTheCornersOfTheRoadOnTheCornersOfThePicture) {
    const Bounds road{{-100, 0, -140}, {300, 60, 60}};
    MiniMap map;
    map.Fit(road, {200, 100});
    const struct {
        Vector3 world;
        Vector2 onMap;
    } cases[] = {
        {road.min, {-100, -50}}, {road.max, {100, 50}}, {road.center(), {0, 0}}, {{300, -9, -140}, {100, -50}}};
    for (const auto& each : cases) {
        const Vector2 position = map.ToPosition(each.world);
        EXPECT_NEAR(position.x, each.onMap.x, 1e-4f);
        EXPECT_NEAR(position.y, each.onMap.y, 1e-4f);
    }
}

}  // namespace
}  // namespace vantrel
