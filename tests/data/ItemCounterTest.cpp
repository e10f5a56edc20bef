/*
 * Checks number and text counters through the values they save under their own keys. The tests
 * drive a shared wall clock and reopen the save file between counters, so a charge or a daily try
 * must come from what was stored. Each counter gets its key and limits before Initialize, and Load
 * follows where stored data matters.
 */
#include <climits>

#include "data/counters/TimeItemData.h"
#include "data/counters/stringItemData.h"
#include "data/player/PlayerKeys.h"
#include "foundation/storage/PlayerPrefsTool.h"
#include "support/SaveFileTest.h"

namespace vantrel {
namespace {

using Brenth::PlayerPrefs;

class ItemCounterTest : public SaveFileTest {
protected:
    /// A counter as a new run of the game finds it.
    static TimeItemData LoadTimed(int dayMaxTry = -1) {
        TimeItemData counter;
        counter.key = "timed";
        counter.default_ = 2;
        counter.chargeTime = 600;
        counter.maxCharge = 5;
        counter.dayMaxTry = dayMaxTry;
        Reopen();
        counter.Initialize();
        counter.Load();
        return counter;
    }
};

TEST_F(ItemCounterTest, ClampsRemembersTheChangeAskedForAndSavesItself) {
    intItemData counter;
    counter.key = "coin";
    counter.default_ = 990;
    counter.max = 999;
    counter.Initialize();

    // Asking for 1005 from 990 stores 999 but records 15, the change asked for and not the 9 that
    // fitted.
    counter.setValue(1005);
    EXPECT_EQ(std::pair(counter.value(), counter.different), std::pair(999, 15));
    EXPECT_EQ(PlayerPrefs::GetInt("[GameData] coin.value"), 999);
    EXPECT_TRUE(TakeFile());
    // Setting the value it already has writes no file and leaves the earlier difference alone.
    counter.setValue(999);
    EXPECT_EQ(counter.different, 15);
    EXPECT_FALSE(TakeFile());
    counter.setValue(-5);
    EXPECT_EQ(std::pair(counter.value(), counter.different), std::pair(0, -1004));

    // With max at -1 no limit applies, so the second Add would overflow an int unless the sum
    // stops at INT_MAX.
    counter.max = -1;
    counter.Add(INT_MAX);
    counter.Add(INT_MAX);
    EXPECT_EQ(counter.value(), INT_MAX);
}

TEST_F(ItemCounterTest, RechargesWhileTheGameIsClosedUpToItsLimit) {
    EXPECT_TRUE(LoadTimed().UpdateCharge());
    // 1500 seconds hold two periods of 600, so 2 becomes 4, and the 300 left over show as 05:00 to
    // go.
    WallClock::Advance(25 * 60);
    TimeItemData counter = LoadTimed();
    EXPECT_TRUE(counter.UpdateCharge());
    EXPECT_EQ(counter.value(), 4);
    EXPECT_EQ(counter.different, 0);
    EXPECT_EQ(counter.viewTime(), "05:00");

    WallClock::Advance(-3600);
    EXPECT_TRUE(counter.UpdateCharge());
    EXPECT_EQ(counter.value(), 4);

    WallClock::Advance(3600);
    // These 300 seconds finish the started period. At maxCharge the counter stops timing and
    // stores -1 as its ticks.
    WallClock::Advance(300);
    EXPECT_FALSE(counter.UpdateCharge());
    EXPECT_EQ(counter.value(), 5);
    EXPECT_EQ(PlayerPrefs::GetString("[GameData] timed.ticks"), "-1");
    EXPECT_FALSE(PlayerPrefs::HasKey("[GameData] timed.dayTry"));

    // A value set above maxCharge is kept, not cut back to 5.
    counter.setValue(9);
    EXPECT_FALSE(counter.UpdateCharge());
    EXPECT_EQ(counter.value(), 9);
}

TEST_F(ItemCounterTest, MorePeriodsThanAnIntHoldsFillTheCounter) {
    PlayerKeys::SaveText("timed.ticks", "0");
    TimeItemData counter;
    counter.key = "timed";
    counter.chargeTime = 1;
    counter.maxCharge = INT_MAX;
    counter.Initialize();
    counter.Load();
    counter.UpdateCharge();
    EXPECT_EQ(counter.value(), INT_MAX);
}

TEST_F(ItemCounterTest, TriesRefillWhenTheDayOfTheMonthChanges) {
    LoadTimed(3).setDayTry(-4);
    WallClock::Set(*DateTime::Parse("2026-04-11 08:00:00"));
    TimeItemData counter = LoadTimed(3);
    counter.UpdateAll();
    EXPECT_EQ(counter.dayTry(), 0);
    EXPECT_FALSE(counter.isDayTry());

    WallClock::Advance(24 * 3600);
    counter.UpdateAll();
    // Loading again shows that the refill was saved.
    EXPECT_EQ(LoadTimed(3).dayTry(), 3);
    EXPECT_TRUE(LoadTimed().isDayTry());
}

TEST_F(ItemCounterTest, ATextSavesItself) {
    stringItemData written;
    stringItemData read;
    written.key = read.key = "motto";
    written.setValue("flat out");
    Reopen();
    read.Load();
    EXPECT_EQ(read.value(), "flat out");
}

}  // namespace
}  // namespace vantrel
