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

    explicit GameServiceStore(const std::filesystem::path& file);

    Database& database() { return _database; }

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

    Database _database;
};

}  // namespace vantrel
