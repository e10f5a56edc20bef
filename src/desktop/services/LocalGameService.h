#pragma once

#include <memory>

#include "desktop/services/GameServiceStore.h"
#include "engine/host/WallClock.h"

namespace vantrel {

class Fields;

/// The boards and achievements that the service's own views list, with their titles.
struct GameServiceListing {
    static constexpr const char* ASSET_PATH = "Platform/GameServiceListing";

    struct Entry {
        std::string ID;
        std::string title;

        void Describe(Fields& fields);
    };

    std::vector<Entry> leaderboards;
    std::vector<Entry> achievements;

    void Describe(Fields& fields);
};

/// A game service that lives in one file on this computer, for the people who play on it. The first sign-in makes a
/// profile, later ones take the last profile, and after a sign-out the player chooses. Each sign-in and sign-out backs
/// the file up; a damaged file is kept aside, and the backup takes its place, or a new file when there is none whole.
/// A lock that another program holds on the file is waited for a few seconds. When the file stays locked, or is
/// unwritable, the operation fails and is logged. The sign-in does not fail for that: it waits for the lock over
/// several frames, then tells the player what is wrong with the file, and tries again when asked, changing nothing
/// until the file can be used. A sign-out does not wait: what it could not write, the next sign-in writes first.
class LocalGameService : public GameServiceSdk, public std::enable_shared_from_this<LocalGameService> {
public:
    static constexpr const char* FILENAME = "GameService.sqlite";

    /// How the player is told of a file that can't be used. By default, the system's text and the path as it stands.
    struct Words {
        /// Follows a colon in a sentence.
        std::function<std::string(std::error_code)> reason;
        /// A path as the player is shown it.
        std::function<std::string(const std::string&)> path;
    };

    LocalGameService(const std::filesystem::path& dataFolder, std::string systemUserName, Words words = {});

    void Activate(const Configuration& /*configuration*/) override {}

    const Profile* localUser() const override { return _user ? &*_user : nullptr; }
    void Authenticate(OnResult onResult) override;
    void SignOut() override;
    void LoadProfiles(std::vector<std::string> IDs, std::function<void(std::vector<Profile>)> onResult) override;

    void ReportProgress(const std::string& achievement, double percent, OnResult onResult) override;
    void ReportScore(std::int64_t milliseconds, const std::string& board, const std::string& metadata,
                     OnResult onResult) override;
    /// Kept with an empty metadata text.
    void ReportScoreWithoutMetadata(std::int64_t milliseconds, const std::string& board, OnResult onResult) override {
        LocalGameService::ReportScore(milliseconds, board, "", std::move(onResult));
    }
    void LoadScores(const PageRequest& request, std::function<void(ScorePage)> onResult) override;

    void OpenSavedGame(const std::string& name, DataSource source, ConflictResolution resolution,
                       std::function<void(std::optional<SavedGame>)> onResult) override;
    void CommitSavedGame(const SavedGame& game, const SavedGameUpdate& update, std::string bytes,
                         OnResult onResult) override;
    void ReadSavedGame(const SavedGame& game, std::function<void(bool success, std::string bytes)> onResult) override;

    void ShowAchievements() override;
    void ShowLeaderboards() override;

private:
    using Work = std::function<void(GameServiceStore&)>;

    /// Why the file could not be used.
    struct Fault {
        std::error_code reason;
        bool isLocked = false;
        std::string what;
    };

    /// Runs `work`, and tells what stopped it. Once the file is found damaged and recovered, `work` runs again from its
    /// start.
    std::optional<Fault> TryToRun(const Work& work);
    /// Whether `work` ran to its end; a fault is logged.
    bool Attempt(const Work& work);
    /// The same, for work that needs a signed-in player.
    bool AttemptAsUser(const Work& work) { return _user && Attempt(work); }
    void Run(const Work& work);
    /// Makes the copy that a damaged file comes back from hold the profiles as they are now.
    void BackUp();

    /// Runs `work`, then `then`, once the file can be used: a lock is tried for again in each frame, up to the wait of
    /// the database, and then, like any other fault, told to the player, who may try again. `since` is when the waiting
    /// began.
    void UseForSignIn(Work work, std::function<void()> then, std::optional<DateTime> since = std::nullopt);
    void ShowFault(const Fault& fault, Work work, std::function<void()> then);

    void SignIn(const std::function<Profile(GameServiceStore&)>& pick, const OnResult& onResult);
    void ShowChooser(const std::vector<Profile>& profiles, const OnResult& onResult);

    std::filesystem::path _file;
    std::string _systemUserName;
    Words _words;
    int _lockWaitMilliseconds = Database::LOCK_WAIT_MILLISECONDS;
    std::optional<GameServiceStore> _store;  ///< opened on first use, and anew after a failure
    std::optional<Profile> _user;
    /// A sign-out that the file doesn't hold yet, which the next sign-in writes first.
    bool _isSignOutPending = false;
    /// A recovery has not yet come to its end; the damaged copies that it kept aside, for the player to be told.
    bool _isRecovering = false;
    std::vector<std::filesystem::path> _keptAside;
};

}  // namespace vantrel
