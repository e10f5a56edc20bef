#pragma once

#include <map>

#include "foundation/tools/SingletonMonoBehaviour.h"
#include "foundation/tools/Timers.h"
#include "services/gameservices/GameServiceHelper.h"
#include "services/leaderboards/Leaderboard.h"

namespace vantrel {

/// Keeps one cached board for each ID, and refreshes them from time to time while `autoUpdate` is on.
class LeaderboardHelper final : public SingletonMonoBehaviour<LeaderboardHelper> {
public:
    using Leaderboard = vantrel::Leaderboard;

    static constexpr int RETRY_CONNECT_COUNT_WHEN_FAIL = 5;
    static constexpr float AUTO_UPDATE_TIME_WHEN_ALL_CONNECT = 30;  ///< seconds, until all boards have connected
    static constexpr float AUTO_UPDATE_TIME = 120;                  ///< seconds, from then on
    static constexpr int TOTAL_VIEW_RANK_COUNT = Leaderboard::TOTAL_VIEW_RANK_COUNT;
    static constexpr int TOP_VIEW_RANK_COUNT = 5;   ///< shown when the player is far down
    static constexpr int ELSE_VIEW_RANK_COUNT = 4;  ///< shown around a player who is far down
    static constexpr int TOP_SCORES_ROW_COUNT = 10;
    static constexpr int PLAYER_CENTERED_ROW_COUNT = 7;
    static constexpr const char* LOAD_SCORE_METADATA_VERSION = "v1";
    static constexpr int LOAD_SCORE_CONTEXT_VERSION = 1;

    /// Whose row is the player's own. The application connects it to the loaded game data.
    static inline std::function<std::string()> playerID = GameServiceHelper::ID;

    /// Null only while the application quits.
    static LeaderboardHelper* instance() { return CachedInstance(); }

    /// Replaces any cached board of that ID by a new one, and starts its first load.
    static std::shared_ptr<Leaderboard> NewLeaderboard(const std::string& leaderboardID);

    /// Drops all boards and the waiting requests, and turns `autoUpdate` off.
    void Initialize();

    bool autoUpdate() const { return _autoUpdate; }
    /// After turning it on, the next refresh comes a full period later.
    void setAutoUpdate(bool autoUpdate);

private:
    void EveryFrame() override;

    bool _autoUpdate = false;
    TimeCount _autoUpdateTimeCount{AUTO_UPDATE_TIME_WHEN_ALL_CONNECT, false};
    std::map<std::string, std::shared_ptr<Leaderboard>> _leaderboards;
    bool _allConnect = false;
};

}  // namespace vantrel
