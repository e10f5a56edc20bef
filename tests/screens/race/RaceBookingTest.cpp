/*
 * Books finished races and world records into the game data and checks what each pays, then checks
 * how practice records are set as text. The rows of a table run in order against the same state,
 * so each starts from what the one before left. Gains are measured as differences from values read
 * just before the call.
 */
#include "screens/race/result/RaceBooking.h"

#include <gmock/gmock.h>

#include "data/GameData.h"
#include "screens/lobby/LobbyMonitor.h"
#include "screens/race/RaceTexts.h"
#include "services/leaderboards/Leaderboard.h"
#include "support/EngineTest.h"

namespace vantrel {
namespace {

using testing::EndsWith;
using testing::StartsWith;

class RaceBookingTest : public EngineTest {
protected:
    RaceBookingTest() { data.Load(); }

    GameData& data = GameData::instance();
};

TEST_F(RaceBookingTest, ACampaignRacePaysByPlaceAndItsBonusOnce) {
    CampaignData& race = data.campaignGroupDatas[0].amateurs[0];
    RaceData* const next[] = {&data.campaignGroupDatas[0].pros[0], &data.campaignGroupDatas[1].amateurs[0]};
    // The star goes 0, 1, 3 and stays 3 after the later second place. The clear bonus is paid just
    // in the row where the star leaves 0. A gain reports the new star itself, so going from 1 to 3
    // gives 3, not 2.
    const struct {
        int place, star, newStar, coin;
    } finishes[] = {
        {4, 0, 0, race.rewardElsePositionCoin},
        {3, 1, 1, race.reward3PositionCoin + race.rewardClearCoin},
        {1, 3, 3, race.reward1PositionCoin},
        {2, 3, 0, race.reward2PositionCoin},
    };
    for (const auto& finish : finishes) {
        SCOPED_TRACE(finish.place);
        const int coin = data.coin.value();
        const int experience = data.experience.value();
        EXPECT_EQ(RaceBooking::BookCampaign(race, finish.place, next).newCampaignStar, finish.newStar);
        EXPECT_EQ(race.star, finish.star);
        EXPECT_EQ(data.coin.value() - coin, finish.coin);
        EXPECT_EQ(data.experience.value() - experience, race.rewardExperience);
        EXPECT_EQ(next[0]->star, finish.star > 0 ? 0 : RaceData::LOCKED);
        // Reading also empties the field, so the class opened by the third place cannot be seen
        // again in the rows after it.
        EXPECT_EQ(std::exchange(LobbyMonitor::instance()->classCampaignEnabled, ""), finish.place == 3 ? "B" : "");
    }
}

TEST_F(RaceBookingTest, AWorldRecordPaysItsBandOnceForEachGain) {
    // Rank 0 earns nothing. At rank 40 the same time pays once, but 125 after 130 pays again;
    // slipping to 45 with that time does not.
    const struct {
        int rank;
        float time;
        int oil;
    } reports[] = {{0, 0, 0}, {40, 130, 2}, {40, 130, 0}, {40, 125, 2}, {45, 125, 0}, {10, 110, 4}, {1, 90, 10}};
    Leaderboard board("board");
    for (const auto& report : reports) {
        board.userData.rank = report.rank;
        board.userData.value = report.time;
        const int oil = data.oil.value();
        RaceBooking::BookWorldRecord(board);
        EXPECT_EQ(data.oil.value() - oil, report.oil) << report.rank << " in " << report.time;
    }
}

TEST(PracticeRecordTest, AShorterListOfBestLapsShowsEmptyLines) {
    const LapTimeData record{{LapTime(80), LapTime(81), LapTime(82)}, {LapTime(39)}};
    const auto columns = RaceTexts::PracticeRecord(record, 1, -1);
    EXPECT_THAT(columns.totalLapTimes,
                StartsWith("1. 01:20.000\n[FF1C1C]2. 01:21.000[FFFFFF]\n3. 01:22.000\n4. __:__.___\n"));
    EXPECT_THAT(columns.bestLapTimes, StartsWith("1. 00:39.000\n2. __:__.___\n3. __:__.___\n"));
    EXPECT_THAT(columns.bestLapTimes, EndsWith("\n9. __:__.___"));
}

}  // namespace
}  // namespace vantrel
