/*
 * Checks the ranked lap records and their text form: where a new time lands, and which lines
 * survive parsing.
 */
#include "data/player/LapTimeBook.h"

#include <gtest/gtest.h>

namespace vantrel {
namespace {

TEST(LapTimeBookTest, KeepsTheTenFastestWithTiesGoingToTheEarlier) {
    LapTimeData record;
    record.ParseSaveString("1 2 3 4 5 6 7 8 9 10&40 41.2 45");
    // An equal time goes behind the one already there, hence index 2. Below, 10 ties with the last
    // of ten and gets -1.
    EXPECT_EQ(record.PutBestTime(LapTime(41.2f)), 2);
    EXPECT_EQ(record.PutTotalTime(LapTime(10)), -1);
    EXPECT_EQ(record.PutTotalTime(LapTime(0.5f)), 0);
    EXPECT_EQ(record.ToSaveString(), "0.5 1 2 3 4 5 6 7 8 9&40 41.2 41.2 45");
    EXPECT_EQ(record.bestLapTimes[1].sTime, "00:41.200");
}

TEST(LapTimeBookTest, ABadLineSpoilsOnlyItsOwnRecord) {
    const std::string good = "Practice - Harbour:83.41 84.002&41.2 41.35\nCampaign - Harbour:90.5&44.1";
    for (const char* bad : {"", "no colon", ":1&2", "A:", "A:1 2", "A:1 x&2", "A:1&x", "A:NaN&2", "A:&2"}) {
        LapTimeBook book;
        // Parsing must also drop this record, which the text doesn't name.
        book.Get("Stale").PutTotalTime(LapTime(1));
        book.ParseSaveString(bad + ("\n" + good));
        EXPECT_EQ(book.ToSaveString(), good) << bad;
    }
}

}  // namespace
}  // namespace vantrel
