#pragma once

#include <optional>
#include <set>

#include "desktop/services/Database.h"
#include "engine/host/GameServiceSdk.h"

namespace vantrel {

/// What the local game service keeps in its file: profiles, weekly boards, achievements and saved games. Weeks begin
/// on Monday by the wall clock. Of two equal times the earlier one ranks first. Failures throw `DatabaseError`.
class GameServiceStore {
public:
    using Profile = GameServiceSdk::Profile;

    /// Opens the file, or begins it. One that is not a whole database, such as the empty file that a crash can leave,
    /// throws a damage, and so does a missing one whose backup is there. A link that leads nowhere throws a
    /// `std::filesystem::filesystem_error` of `no_such_file_or_directory`, unless there is no backup and the link's
    /// folder is there, where the file begins through the link. A file that it begins and cannot write, as on
    /// a full disk, is taken away again. `lockWaitMilliseconds` is that of its database.
    explicit GameServiceStore(const std::filesystem::path& file,
                              int lockWaitMilliseconds = Database::LOCK_WAIT_MILLISECONDS);

    static std::filesystem::path BackupOf(const std::filesystem::path& file);
    /// A path as a line of the log names it: a control character in a folder's name, such as a line feed, is written
    /// out, so that it can neither break the line nor steer the terminal.
    static std::string Logged(const std::filesystem::path& path);
    /// Keeps a damaged file aside as `.damaged` (then `.damaged2`...: an earlier one is never overwritten), and puts a
    /// whole backup in its place, or in the place of a missing file. A damaged backup is kept aside too, and then the
    /// next open begins an empty file; what stands at the backup's name and is no regular file
    /// is left alone. Each copy kept aside is added to `keptAside` as soon as it is made, so that a later failure
    /// still tells it. Also throws `std::filesystem::filesystem_error`; a backup that can't be read leaves everything
    /// as it was.
    static void Recover(const std::filesystem::path& file, std::vector<std::filesystem::path>* keptAside = nullptr);
    /// Copies the file over its backup. One that doesn't check whole throws a damage and never replaces the backup.
    void BackUp();

    Database& database() { return _database; }
    /// There was no file before this one.
    bool isBegun() const { return _isBegun; }

    /// Oldest first.
    std::vector<Profile> profiles();
    std::optional<Profile> FindProfile(const std::string& ID);
    /// A name that is taken gets a number.
    Profile AddProfile(const std::string& name);
    /// Whom the next start signs in; nobody after a sign-out.
    std::optional<Profile> lastProfile();
    void setLastProfile(const std::string& ID);

    /// Keeps it if it is the player's best of this week.
    void AddScore(const std::string& board, const std::string& playerID, std::int64_t milliseconds,
                  const std::string& metadata);
    /// A page around a player who has no score is empty.
    GameServiceSdk::ScorePage LoadPage(const GameServiceSdk::PageRequest& request, const std::string& playerID);

    void Unlock(const std::string& playerID, const std::string& achievement);
    std::set<std::string> unlocked(const std::string& playerID);

    void WriteSavedGame(const GameServiceSdk::SavedGame& game, const GameServiceSdk::SavedGameUpdate& update,
                        const std::string& bytes);
    /// Empty when there is none.
    std::string ReadSavedGame(const GameServiceSdk::SavedGame& game);

private:
    std::optional<std::int64_t> CountAhead(const std::string& board, std::int64_t week, const std::string& playerID);

    std::filesystem::path _file;
    bool _isBegun;  ///< there was no file before
    Database _database;
};

}  // namespace vantrel
