/*
 * Sets the boundary between the game and the platform's game service: abstract calls, and plain
 * structs for what goes in and comes out. Calls with an outcome return nothing and take a callback
 * that receives it. A saved game is used in two steps: `OpenSavedGame` hands out a `SavedGame`,
 * which `ReadSavedGame` and `CommitSavedGame` then take. Because answers arrive later, whatever a
 * callback refers to must still exist by then.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vantrel {

// A declaration is enough here, as `Profile` holds the texture through a `shared_ptr`.
class Texture;

/// The platform's game service: sign-in, achievements, leaderboards and one set of saved games for each player.
/// Every answer comes later, on the main thread.
class GameServiceSdk {
public:
    using OnResult = std::function<void(bool success)>;

    // Every option starts switched off or empty, so a caller sets just what it wants, and the two
    // listeners may be empty functions that must be tested before a call.
    struct Configuration {
        bool debugLog = false;
        std::vector<std::string> scopes;
        bool requestsServerAuthCode = false;
        bool forcesRefreshToken = false;
        bool requestsIdToken = false;
        bool requestsEmail = false;
        bool enablesSavedGames = false;
        std::function<void()> onInvitation;
        std::function<void()> onMatch;
    };

    // `image` starts as null, so test it before drawing.
    struct Profile {
        std::string ID;
        std::string userName;
        std::shared_ptr<Texture> image;
        bool isFriend = false;
    };

    enum class PageStart { TopScores, PlayerCentered };
    enum class Collection { Public, Friends };
    enum class TimeSpan { Daily, Weekly, AllTime };

    // The defaults ask for the top of the public weekly board, but for 0 rows: set `rowCount` as
    // well as `board`.
    struct PageRequest {
        std::string board;
        PageStart start = PageStart::TopScores;
        int rowCount = 0;
        Collection collection = Collection::Public;
        TimeSpan timeSpan = TimeSpan::Weekly;
    };

    struct Score {
        std::string playerID;
        std::int64_t rank = 0;  ///< from 1
        std::int64_t milliseconds = 0;
        std::string metadata;
    };

    // Starts as invalid, which lets a failed load be told from a valid page of a board without
    // scores.
    struct ScorePage {
        bool isValid = false;
        std::vector<Score> scores;
        std::uint64_t approximateCount = 0;
    };

    enum class DataSource { CacheOrNetwork, NetworkOnly };
    enum class ConflictResolution { LongestPlayTime, MostRecent };

    /// An opened saved game.
    struct SavedGame {
        std::string owner;
        std::string name;
    };

    struct SavedGameUpdate {
        std::string description;
        std::int64_t playedMilliseconds = 0;
    };

    virtual ~GameServiceSdk() = default;

    virtual void Activate(const Configuration& configuration) = 0;

    /// The player who is signed in, or null.
    virtual const Profile* localUser() const = 0;
    virtual void Authenticate(OnResult onResult) = 0;
    virtual void SignOut() = 0;
    /// Answers with those that it knows.
    virtual void LoadProfiles(std::vector<std::string> IDs, std::function<void(std::vector<Profile>)> onResult) = 0;

    virtual void ReportProgress(const std::string& achievement, double percent, OnResult onResult) = 0;
    // The score is a duration in whole milliseconds: 1 minute 23.456 seconds is passed as 83456.
    virtual void ReportScore(std::int64_t milliseconds, const std::string& board, const std::string& metadata,
                             OnResult onResult) = 0;
    virtual void ReportScoreWithoutMetadata(std::int64_t milliseconds, const std::string& board, OnResult onResult) = 0;
    virtual void LoadScores(const PageRequest& request, std::function<void(ScorePage)> onResult) = 0;

    // The optional must be tested before use: without a value there is no game to hand to
    // `ReadSavedGame` or `CommitSavedGame`.
    virtual void OpenSavedGame(const std::string& name, DataSource source, ConflictResolution resolution,
                               std::function<void(std::optional<SavedGame>)> onResult) = 0;
    // `bytes` is taken by value, so a caller that is done with a large save can move it in.
    virtual void CommitSavedGame(const SavedGame& game, const SavedGameUpdate& update, std::string bytes,
                                 OnResult onResult) = 0;
    /// Success with no bytes means that nothing is stored.
    virtual void ReadSavedGame(const SavedGame& game,
                               std::function<void(bool success, std::string bytes)> onResult) = 0;

    virtual void ShowAchievements() = 0;
    virtual void ShowLeaderboards() = 0;
};

}  // namespace vantrel
