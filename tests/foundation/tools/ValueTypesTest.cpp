/*
 * Checks the small value types: random ranges and boxes, sliding averages, counted checks, change
 * tracking and stepped values. They keep state between calls, so the order and number of calls in
 * each test decide the expected result.
 */
#include <set>

#include "foundation/tools/Average.h"
#include "foundation/tools/MinMax.h"
#include "foundation/tools/RandomCheck.h"
#include "foundation/tools/TrackedValues.h"
#include "support/EngineTest.h"

namespace vantrel {
namespace {

TEST(ValueTypes, AnIntegerRangeIncludesItsEndButABoxDoesNot) {
    std::set<int> fromRange;
    std::set<int> fromBox;
    intRandomBox box(3, 5, 100);
    // With 100 draws from at most three values, missing one of them by chance is practically
    // impossible.
    for (int i = 0; i < 100; ++i) {
        fromRange.insert(intMinMax{3, 5}.random());
        fromBox.insert(box.random());
    }
    EXPECT_EQ(fromRange, (std::set{3, 4, 5}));
    EXPECT_EQ(fromBox, (std::set{3, 4}));
}

TEST(ValueTypes, ABoxRepeatsItsTableUntilItIsRedrawn) {
    floatRandomBox box(0, 1, 3);
    const std::vector first{box.random(), box.random(), box.random()};
    // The table holds three values, so the fourth draw is the first one again.
    EXPECT_EQ((std::vector{box.random(), box.random(), box.random()}), first);
    EXPECT_NE(box.UpdatePreset().random(), first[0]);
}

TEST(ValueTypes, AnAverageForgetsWhatLeftItsWindow) {
    floatAverage average;
    for (int sample = 1; sample <= 7; ++sample) average.Put(static_cast<float>(sample));
    // The window holds five samples: 3 to 7 remain, and their mean is 5.
    EXPECT_EQ(average.value, 5);
    average.Reset();
    EXPECT_EQ(average.Put(4), 4);

    intAverage whole;
    whole.Put(-1);
    // The mean of -1.5 is cut towards zero.
    EXPECT_EQ(whole.Put(-2), -1);
}

TEST(ValueTypes, AThrottledCheckDrawsOnlyOnItsCount) {
    // A chance of 1 makes each draw succeed, which leaves the count of 3 alone to decide.
    RandomCheck plain(3, 1);
    RandomBoxCheck boxed(3, 1, 10);
    for (int check = 1; check <= 6; ++check) {
        EXPECT_EQ(plain.Check(), check % 3 == 0);
        EXPECT_EQ(boxed.Check(), check % 3 == 0);
    }
}

TEST(ValueTypes, AChangeIsReportedOnce) {
    floatBeforeNow value;
    value.setNow(3);
    // Setting the same value again must not wipe out the change that is still unread.
    value.setNow(3);
    EXPECT_TRUE(value.isChanged());
    EXPECT_FALSE(value.isChanged());

    Vector3BeforeNow point;
    point.setNow({1e-6f, 0, 0});
    EXPECT_FALSE(point.isChanged());
}

TEST(ValueTypes, SteppedValuesStopAtTheirBounds) {
    floatFollow follow;
    for (float expected : {0.4f, 0.8f, 1.0f}) EXPECT_FLOAT_EQ(follow.Update(1, 0.4f), expected);
    EXPECT_TRUE(follow.isChanged());
    follow.Update(0.4f);
    EXPECT_FALSE(follow.isChanged());

    floatPingPong pingPong;
    pingPong.setRange(1);
    // A step past the bound is cut, not reflected: 0.6 + 0.6 stops at 1.0, and the next step goes
    // down to 0.4.
    for (float expected : {0.6f, 1.0f, 0.4f, -0.2f, -0.8f, -1.0f, -0.4f}) {
        EXPECT_NEAR(pingPong.Update(0.6f), expected, 1e-6f);
    }
}

}  // namespace
}  // namespace vantrel
