/*
 * Pins down the conventions that rotations, curves and random ranges follow, mostly by applying
 * them to simple vectors or keys whose result is plain. Code that relies on the sign of an angle,
 * the order of turns or the open end of a range depends on these cases.
 */
#include "engine/math/Curve.h"
#include "engine/math/Random.h"
#include "support/EngineTest.h"

#include <set>

namespace vantrel {
namespace {

TEST(Math, PositiveAnglesDropTheNoseTurnRightAndRollLeft) {
    EXPECT_TRUE(IsNear(Euler(90, 0, 0) * Vector3(0, 0, 1), {0, -1, 0}));
    EXPECT_TRUE(IsNear(Euler(0, 90, 0) * Vector3(0, 0, 1), {1, 0, 0}));
    EXPECT_TRUE(IsNear(Euler(0, 0, 90) * Vector3(0, 1, 0), {-1, 0, 0}));
    const Vector3 v(1, 2, 3);
    // Roll about z is applied first, then pitch about x, then yaw about y.
    EXPECT_TRUE(IsNear(Euler(20, 30, 40) * v, Euler(0, 30, 0) * (Euler(20, 0, 0) * (Euler(0, 0, 40) * v))));
}

TEST(Math, EulerAnglesSurviveTheRoundTrip) {
    // At a pitch of 90 yaw and roll turn about the same axis, so many triples give one rotation;
    // the one expected has no roll.
    for (const Vector3& angles : {Vector3(0, 0, 0), {80, 200, 300}, {280, 10, 62}, {89, 359, 179}, {90, 45, 0}}) {
        EXPECT_TRUE(IsNear(EulerAngles(Euler(angles)), angles, 0.01f));
    }
    // Angles come back from 0 up to 360, so -10 returns as 350.
    EXPECT_TRUE(IsNear(EulerAngles(Euler(-10, -20, -30)), {350, 340, 330}, 0.01f));
}

TEST(Math, InterpolationTakesTheShortWay) {
    // From 350 to 10 the middle is 0, not 180.
    EXPECT_TRUE(IsNear(Nlerp(Euler(0, 350, 0), Euler(0, 10, 0), 0.5f) * Vector3(0, 0, 1), {0, 0, 1}));
}

TEST(Math, LookRotationBearsDegenerateDirections) {
    // Straight up and down leave no sideways direction to be had from the upward axis, and down is
    // the exact opposite that FromToRotation must also turn to.
    for (const Vector3& forward : {Vector3(0, 1, 0), {0, -1, 0}, {0, 0, -1}, {0.6f, 0, 0.8f}}) {
        EXPECT_TRUE(IsNear(LookRotation(forward) * Vector3(0, 0, 1), forward));
        EXPECT_TRUE(IsNear(FromToRotation({0, 1, 0}, forward) * Vector3(0, 1, 0), forward));
    }
    EXPECT_EQ(LookRotation({0, 0, 0}), Quaternion());
}

TEST(Curve, PassesThroughItsKeysWithoutOvershooting) {
    const Curve curve{{0, 0}, {0.1f, 1}, {1, 1}, {2, 0.5f}};
    EXPECT_EQ(curve.Evaluate(-1), 0);
    EXPECT_EQ(curve.Evaluate(0.1f), 1);
    EXPECT_EQ(curve.Evaluate(9), 0.5f);
    EXPECT_EQ(curve.Evaluate(NAN), 0);
    // The two neighbouring keys of value 1 would make a plain smooth curve bulge above 1 between
    // them.
    for (int step = 0; step < 200; ++step) EXPECT_LE(curve.Evaluate(static_cast<float>(step) / 100), 1);
    // Two keys give a straight line: 2 + (10 - 2) * 1 / 4 = 4.
    EXPECT_FLOAT_EQ((Curve{{0, 2}, {4, 10}}).Evaluate(1), 4);
}

TEST(Random, WholeNumbersFillTheRangeAndExcludeItsEnd) {
    RandomGenerator generator(7);
    std::set<int> drawn;
    for (int i = 0; i < 200; ++i) drawn.insert(generator.Range(-2, 2));
    EXPECT_EQ(drawn, (std::set{-2, -1, 0, 1}));
    EXPECT_EQ(generator.Range(3, 3), 3);
}

}  // namespace
}  // namespace vantrel
