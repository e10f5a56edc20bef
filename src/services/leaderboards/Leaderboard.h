#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "foundation/tools/Flag.h"
#include "services/leaderboards/LeaderboardData.h"

namespace vantrel {

/// One cached board with its ready-made view of ten rows. A failed load leaves all of it as it was. An answer that
/// comes after the board is gone is dropped.
class Leaderboard : public std::enable_shared_from_this<Leaderboard> {
public:
    using OnResult = std::function<void(bool success)>;

    static constexpr int STATE_LOAD_SCORES = 1;  ///< loads are in flight
    static constexpr int STATE_CONNECT = 2;      ///< a load has succeeded
    static constexpr int TOTAL_VIEW_RANK_COUNT = 10;

    /// One row of the view. Flag and class mean something only in a row with a name.
    struct ShowData {
        std::string country;
        std::string class_;
        std::optional<std::string> userName;  ///< "12. Rider", as plain text; none in the gap and in empty rows
        std::string totalLapTime;
    };

    /// Made by `LeaderboardHelper::NewLeaderboard`, which starts its first load.
    explicit Leaderboard(std::string ID);

    Flag state;
    const std::string ID;
    std::uint64_t playerCount = 0;
    LeaderboardRows datas;
    LeaderboardData keepUserData;    ///< the result screen's own, between races
    LeaderboardData beforeUserData;  ///< the player's row before the last load
    LeaderboardData userData;
    bool isEmptyShow = true;
    std::array<ShowData, TOTAL_VIEW_RANK_COUNT> showDatas;
    int showSelectUserIndex = -1;  ///< the player's row in the view

    bool isLoadScores() const { return state.Check(STATE_LOAD_SCORES); }
    bool isConnect() const { return state.Check(STATE_CONNECT); }
    /// Whether scores came or the state changed since this was last asked.
    bool isChange();

    bool isUserRankUp() const;
    bool isUserValuekUp() const;
    bool isUserRankValueUp() const { return isUserRankUp() || isUserValuekUp(); }

    /// `onResult` may be null.
    void LoadScores(OnResult onResult);
    /// Reports a total time in seconds. Success means that the board was also loaded again.
    void ReportScore(const std::string& country, const std::string& motorbikeClass, float score, OnResult onResult);
    void BuildShow();

private:
    void ReceiveScores(bool success, std::uint64_t count, const LeaderboardRows& rows, const OnResult& onResult);
    /// Fills the view from `index` up to `end` with the scores from `firstRank` on; returns the next free index.
    int AddScoreRows(int index, int end, int firstRank);

    bool _update = false;
    int _beforeState = 0;
    int _loadScoresCallCount = 0;
    int _retryConnectCountWhenFail;
};

}  // namespace vantrel
