#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>

#include "engine/host/GameServiceSdk.h"
#include "foundation/tools/SingletonMonoBehaviour.h"
#include "services/leaderboards/LeaderboardData.h"

namespace vantrel {

/// The wrapper over the game service, reached through `GameServiceHelper`. For a guest every operation but `Login`
/// fails at once, without a call to the service. Score requests pass through a queue, one at a time.
class GooglePlayGamesHelper final : public SingletonMonoBehaviour<GooglePlayGamesHelper> {
public:
    using OnResult = GameServiceSdk::OnResult;
    using OnScores = std::function<void(bool success, std::uint64_t playerCount, const LeaderboardRows& rows)>;
    using OnCloudData = std::function<void(bool success, const std::string& datas)>;

    static constexpr const char* GUEST_ID = "";
    static constexpr const char* GUEST_USER_NAME = "Guest";
    static constexpr auto LOAD_SCORES_COLLECTION = GameServiceSdk::Collection::Public;
    static constexpr auto LOAD_SCORES_TIMESPAN = GameServiceSdk::TimeSpan::Weekly;

    /// Null only while the application quits.
    static GooglePlayGamesHelper* instance() { return CachedInstance(); }

    static bool isAuthenticated();
    static std::string ID();
    static std::string userName();
    static std::shared_ptr<Texture> userImage();

    /// Activates the service, once in a run.
    void Initialize();
    static void Login(OnResult onResult);
    static void Logout();

    static void SetAchievement(const std::string& achievementID, bool achievement, OnResult onResult);
    static void ShowAchievementsUI();

    /// `score` is in seconds; the service gets whole milliseconds.
    static void ReportScore(float score, const std::string& board, OnResult onResult);
    static void ReportScore(float score, const std::string& board, const std::string& metadata, OnResult onResult);
    static void ShowLeaderboardUI();

    bool isLoadScoresRequestProcess() const { return _loadScoresRequestProcess; }
    void LoadScoresRequest(std::string leaderboardID, int topScoresRowCount, int playerCenteredRowCount,
                           OnScores onResult);
    /// Drops the waiting requests without an answer. One in flight still answers.
    void CancelLoadScoresRequest() { _loadScoresRequestStack.clear(); }
    /// Loads at once, outside the queue: the top of the board and the rows around the player, merged by rank.
    void LoadScores(const std::string& leaderboardID, int topScoresRowCount, int playerCenteredRowCount,
                    OnScores onResult);

    static void SaveCloud(const std::string& filename, std::string datas, OnResult onResult);
    static void LoadCloud(const std::string& filename, OnCloudData onResult);

private:
    using OnPage = std::function<void(bool success, std::uint64_t playerCount)>;
    using SharedRows = std::shared_ptr<LeaderboardRows>;

    struct LoadScoresRequestData {
        std::string leaderboardID;
        int topScoresRowCount;
        int playerCenteredRowCount;
        OnScores onResult;
    };

    static void OnWithInvitation() {}
    static void OnWithMatch() {}
    static void GetCloudFileHandle(const std::string& filename,
                                   std::function<void(std::optional<GameServiceSdk::SavedGame>)> onResult);

    void EveryFrame() override { LoadScoresRequestProcess(); }

    void LoadScoresRequestProcess();
    void LoadScores(const std::string& leaderboardID, GameServiceSdk::PageStart start, int rowCount, SharedRows rows,
                    OnPage onResult);
    void ReceivePage(const GameServiceSdk::ScorePage& page, const SharedRows& rows, const OnPage& onResult);
    /// Returns the players whose profile is not cached.
    std::vector<std::string> AddScores(const GameServiceSdk::ScorePage& page, LeaderboardRows& rows) const;
    void AddProfiles(const std::vector<GameServiceSdk::Profile>& profiles, LeaderboardRows& rows);

    bool _initialize = false;
    std::map<std::string, GameServiceSdk::Profile> _userProfiles;
    std::deque<LoadScoresRequestData> _loadScoresRequestStack;  ///< oldest first
    bool _loadScoresRequestProcess = false;
};

}  // namespace vantrel
