/*
 * Turns a finished race into stars, coins, experience, upgrade pieces and oil in the shared
 * GameData. The campaign and practice bookings make their rewards inside one PlayerPrefsTool::Save
 * call and return what the result screen needs to show. The world record booking compares
 * leaderboard rows instead, and pays by rank band when the player's row has gained.
 */
#include "screens/race/result/RaceBooking.h"

#include "data/GameData.h"
#include "foundation/storage/PlayerPrefsTool.h"
#include "screens/lobby/LobbyMonitor.h"
#include "services/analytics/AnalysisHelper.h"
#include "services/leaderboards/Leaderboard.h"

namespace vantrel::RaceBooking {
namespace {

// As a band's upper limit, this means that the band has none.
constexpr int OPEN_BAND = -1;

int CoinFor(const CampaignData& race, int place) {
    switch (place) {
        case 1: return race.reward1PositionCoin;
        case 2: return race.reward2PositionCoin;
        case 3: return race.reward3PositionCoin;
        // Covers every place outside 1 to 3.
        default: return race.rewardElsePositionCoin;
    }
}

void Unlock(std::span<RaceData* const> races, const std::string& finishedClass) {
    for (RaceData* race : races) {
        // A negative star count means locked, and 0 means open but not yet won. Races already open
        // keep their stars.
        if (race->star >= 0) continue;
        race->star = 0;
        // Only a class other than the finished one is announced. If several are opened, the last
        // one stands.
        if (race->class_ != finishedClass) LobbyMonitor::instance()->classCampaignEnabled = race->class_;
    }
}

void AddUpgradePieces(int count) {
    GameData& data = GameData::instance();
    std::array<int, 4> shares{};
    GameData::GetRandomUpgradePieces(count, shares);
    // The names follow the order of the array: speed, torque, curve, brake.
    const auto& [speed, torque, curve, brake] = shares;
    data.upgradeSpeedPiece.Add(speed);
    data.upgradeTorquePiece.Add(torque);
    data.upgradeCurvePiece.Add(curve);
    data.upgradeBrakePiece.Add(brake);
}

void PayRankBand(int rank) {
    GameData& data = GameData::instance();
    for (const WorldRecordRewardData& band : data.worldRecordRewardDatas) {
        // The first band that fits pays, and an open band fits any rank without a look at its
        // lower limit, so it has to come after the bounded ones. With bands 1 to 10 and then an
        // open one, rank 50 skips the first and is paid by the second.
        if (band.rank.max != OPEN_BAND && !band.rank.Contains(rank)) continue;
        AnalysisHelper::instance().LogRetention("get_oil_worldrecord");
        data.oil.Add(band.oil);
        return;
    }
}

}  // namespace

Campaign BookCampaign(CampaignData& race, int place, std::span<RaceData* const> nextRaces) {
    GameData& data = GameData::instance();
    const bool isOnPodium = place >= 1 && place <= PODIUM_PLACES;
    // First place earns MAX_STAR, second one less, third two less; any other place earns 0.
    const int star = isOnPodium ? RaceData::MAX_STAR + 1 - place : 0;
    Campaign booked{.coinDifferent = CoinFor(race, place)};
    PlayerPrefsTool::Save([&] {
        if (star > race.star) {
            // Must be read before the next line overwrites the old count. The place's coins, by
            // contrast, are paid on every finish.
            if (race.star == 0) booked.specialCoinDifferent = race.rewardClearCoin;
            race.star = booked.newCampaignStar = star;
        }
        // Comes before SaveCampaign, so the opened races are saved along with the new star.
        if (isOnPodium) Unlock(nextRaces, race.class_);
        data.SaveCampaign();

        AnalysisHelper::instance().LogRetention("get_coin_campaign");
        data.AddExperience(race.rewardExperience);
        data.coin.Add(booked.coinDifferent + booked.specialCoinDifferent);
        return true;
    });
    return booked;
}

Practice BookPractice(LapTimeData& record, const LapTime& totalLapTime, const LapTime& bestLapTime) {
    GameData& data = GameData::instance();
    const Practice booked{record.PutTotalTime(totalLapTime), record.PutBestTime(bestLapTime)};
    // Rank 0 is the top of the list. Only the total time decides: a new best lap alone earns the
    // ordinary reward.
    const bool isNewRecord = booked.practiceTotalTimeRank == 0;
    PlayerPrefsTool::Save([&] {
        data.SaveLapTime();
        AnalysisHelper::instance().LogRetention("get_coin_practice");
        AnalysisHelper::instance().LogRetention(isNewRecord ? "get_piece_practice_newrecord"
                                                            : "get_piece_practice_complete");

        const PracticeRewardData& reward = data.practiceRewardData;
        data.AddExperience(isNewRecord ? reward.newRecordExperience : reward.experience);
        data.coin.Add(isNewRecord ? reward.newRecordCoin : reward.coin);
        AddUpgradePieces((isNewRecord ? reward.newRecordUpgradePiece : reward.upgradePiece).random());
        return true;
    });
    return booked;
}

bool BookWorldRecord(Leaderboard& leaderboard) {
    leaderboard.beforeUserData = leaderboard.keepUserData;
    // Asked before keepUserData is overwritten, since the gain is measured against the kept row.
    const bool gained = leaderboard.isUserRankValueUp();
    if (gained) PayRankBand(leaderboard.userData.rank);
    leaderboard.keepUserData = leaderboard.userData;
    return gained;
}

}  // namespace vantrel::RaceBooking
