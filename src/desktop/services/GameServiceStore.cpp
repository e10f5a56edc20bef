#include "desktop/services/GameServiceStore.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/host/Log.h"
#include "engine/host/WallClock.h"

namespace vantrel {

namespace {

constexpr const char* SCHEMA = R"(
    CREATE TABLE IF NOT EXISTS profiles (
        id TEXT PRIMARY KEY, name TEXT NOT NULL UNIQUE, is_last INTEGER NOT NULL DEFAULT 0);
    CREATE TABLE IF NOT EXISTS scores (
        arrival INTEGER PRIMARY KEY AUTOINCREMENT, board TEXT NOT NULL, week INTEGER NOT NULL, player TEXT NOT NULL,
        milliseconds INTEGER NOT NULL, metadata TEXT NOT NULL, UNIQUE (board, week, player));
    CREATE INDEX IF NOT EXISTS scores_by_rank ON scores (board, week, milliseconds, arrival);
    CREATE TABLE IF NOT EXISTS achievements (player TEXT, id TEXT, PRIMARY KEY (player, id));
    CREATE TABLE IF NOT EXISTS saved_games (
        player TEXT, name TEXT, description TEXT, played_milliseconds INTEGER, bytes BLOB, PRIMARY KEY (player, name));
)";

/// The first day of the calendar was a Monday.
std::int64_t ThisWeek() {
    return WallClock::Now().ticks / (DateTime::TICKS_PER_DAY * 7);
}

GameServiceStore::Profile ToProfile(const Database::Row& row) {
    return {.ID = row.text(0), .userName = row.text(1)};
}

std::optional<GameServiceStore::Profile> FirstProfile(const std::vector<Database::Row>& rows) {
    return rows.empty() ? std::nullopt : std::optional(ToProfile(rows[0]));
}

bool IsEmptyFile(const std::filesystem::path& file) {
    std::error_code unknown;
    const std::filesystem::file_status status = std::filesystem::status(file, unknown);
    return std::filesystem::is_regular_file(status) && std::filesystem::file_size(file, unknown) == 0 && !unknown;
}

/// Only the game's own backup is one: a folder or a link at its name is left as it stands.
bool HasBackup(const std::filesystem::path& file) {
    std::error_code unknown;
    return std::filesystem::is_regular_file(std::filesystem::symlink_status(GameServiceStore::BackupOf(file), unknown));
}

/// The file itself, unless it is lost: empty, as a crash can leave it, or taken away while its backup stayed. A link
/// that leads nowhere is not a lost file: the folder that it leads into may be on a drive that isn't connected, or the
/// file on its way back, as a sync tool brings it. A backup put in its place would then stand against the newer file.
/// Only where there is no backup, and the link's folder is there, does a new file begin through the link.
const std::filesystem::path& Unlost(const std::filesystem::path& file) {
    std::error_code unknown;
    const std::filesystem::file_type type = std::filesystem::symlink_status(file, unknown).type();
    if (type == std::filesystem::file_type::symlink &&
        std::filesystem::status(file, unknown).type() == std::filesystem::file_type::not_found) {
        const std::filesystem::path target = file.parent_path() / std::filesystem::read_symlink(file, unknown);
        if (HasBackup(file) || !std::filesystem::is_directory(target.parent_path(), unknown)) {
            throw std::filesystem::filesystem_error("the link leads to nothing", file, target,
                                                    std::make_error_code(std::errc::no_such_file_or_directory));
        }
    }
    if (type == std::filesystem::file_type::not_found ? HasBackup(file) : IsEmptyFile(file)) {
        throw DatabaseError::Damage("the file is empty or missing");
    }
    return file;
}

/// Throws when the file can't be read.
bool IsWholeFile(const std::filesystem::path& file) {
    return !IsEmptyFile(file) && Database(file).IsWhole();
}

bool IsMissing(const std::filesystem::path& file) {
    std::error_code unknown;
    return std::filesystem::symlink_status(file, unknown).type() == std::filesystem::file_type::not_found;
}

/// Takes away the empty file that a failed beginning left, so that the next start does not find it damaged.
void TakeAwayUnbegun(const std::filesystem::path& file) {
    std::error_code ignored;
    for (const std::filesystem::path& part : {std::filesystem::path(file.string() + "-journal"), file}) {
        if (std::filesystem::is_regular_file(std::filesystem::symlink_status(part, ignored))) {
            if (part != file || std::filesystem::file_size(part, ignored) == 0) std::filesystem::remove(part, ignored);
        }
    }
}

/// An earlier damaged file is never overwritten: it may be the one that can still be mended by hand.
std::filesystem::path KeepAside(const std::filesystem::path& file) {
    std::filesystem::path aside = file.string() + ".damaged";
    for (int number = 2; std::filesystem::exists(aside); ++number) {
        aside = file.string() + ".damaged" + std::to_string(number);
    }
    std::filesystem::rename(file, aside);
    // A journal that a crash left belongs to its file: beside a new one it would be played into that.
    const std::filesystem::path journal = file.string() + "-journal";
    if (std::filesystem::exists(journal)) std::filesystem::rename(journal, aside.string() + "-journal");
    return aside;
}

}  // namespace

GameServiceStore::GameServiceStore(const std::filesystem::path& file, int lockWaitMilliseconds)
    : _file(file), _isBegun(IsMissing(file)), _database(Unlost(file), lockWaitMilliseconds) {
    try {
        if (!_database.IsWhole()) throw DatabaseError::Damage("the file is not a whole database");
        _database.InTransaction([&] { _database.RunScript(SCHEMA); });
    } catch (const DatabaseError& error) {
        if (_isBegun && !error.isLocked()) TakeAwayUnbegun(file);
        throw;
    }
}

std::string GameServiceStore::Logged(const std::filesystem::path& path) {
    std::string logged;
    for (const char character : path.string()) {
        const auto byte = static_cast<unsigned char>(character);
        if (byte == '\n') {
            logged += "\\n";
        } else if (byte < 0x20 || byte == 0x7f) {
            logged += fmt::format("\\x{:02x}", byte);
        } else {
            logged += character;
        }
    }
    return logged;
}

std::filesystem::path GameServiceStore::BackupOf(const std::filesystem::path& file) {
    return file.string() + ".bak";
}

void GameServiceStore::Recover(const std::filesystem::path& file, std::vector<std::filesystem::path>* keptAside) {
    const std::filesystem::path backup = BackupOf(file);
    const bool hasBackup = HasBackup(file);
    const bool isBackupWhole = hasBackup && IsWholeFile(backup);
    const auto keepAside = [&](const std::filesystem::path& damaged) {
        const std::filesystem::path aside = KeepAside(damaged);
        if (keptAside) keptAside->push_back(aside);
        return Logged(aside);
    };

    // Each step is told once it is done, so that the log never names a copy that a failure left unmade.
    if (!IsMissing(file)) {
        Log::Warning(fmt::format("{} is damaged. It is kept as {}.", Logged(file), keepAside(file)));
    } else {
        Log::Warning(fmt::format("{} is missing.", Logged(file)));
    }
    if (!hasBackup && !IsMissing(backup)) {
        Log::Warning(fmt::format("{} is not a file of the game's, and is left as it stands.", Logged(backup)));
    }
    if (isBackupWhole) {
        Database(backup).CopyTo(file);
        Log::Warning(fmt::format("Its backup {} takes its place.", Logged(backup)));
    } else if (hasBackup) {
        Log::Warning(fmt::format("Its damaged backup is kept as {}.", keepAside(backup)));
    }
}

void GameServiceStore::BackUp() {
    if (!_database.IsWhole()) throw DatabaseError::Damage("the file is not a whole database");
    _database.CopyTo(BackupOf(_file));
}

std::vector<GameServiceStore::Profile> GameServiceStore::profiles() {
    std::vector<Profile> all;
    for (const auto& row : _database.Run("SELECT id, name FROM profiles ORDER BY rowid")) all.push_back(ToProfile(row));
    return all;
}

std::optional<GameServiceStore::Profile> GameServiceStore::FindProfile(const std::string& ID) {
    return FirstProfile(_database.Run("SELECT id, name FROM profiles WHERE id = ?", {ID}));
}

GameServiceStore::Profile GameServiceStore::AddProfile(const std::string& name) {
    Profile profile{.userName = name};
    _database.InWriteTransaction([&] {
        const std::vector<Profile> others = profiles();
        for (int number = 2; std::ranges::count(others, profile.userName, &Profile::userName) > 0; ++number) {
            profile.userName = fmt::format("{} {}", name, number);
        }
        // The save file keeps a player's state under this ID, so a service file made anew finds that state again.
        profile.ID = fmt::format("local{}", others.size() + 1);
        _database.Run("INSERT INTO profiles (id, name) VALUES (?, ?)", {profile.ID, profile.userName});
    });
    return profile;
}

std::optional<GameServiceStore::Profile> GameServiceStore::lastProfile() {
    return FirstProfile(_database.Run("SELECT id, name FROM profiles WHERE is_last"));
}

void GameServiceStore::setLastProfile(const std::string& ID) {
    _database.Run("UPDATE profiles SET is_last = (id = ?1) WHERE is_last != (id = ?1)", {ID});
}

void GameServiceStore::AddScore(const std::string& board, const std::string& playerID, std::int64_t milliseconds,
                                const std::string& metadata) {
    _database.Run(R"(REPLACE INTO scores (board, week, player, milliseconds, metadata) SELECT ?1, ?2, ?3, ?4, ?5
                     WHERE NOT EXISTS (
                         SELECT 1 FROM scores WHERE board = ?1 AND week = ?2 AND player = ?3 AND milliseconds <= ?4))",
                  {board, ThisWeek(), playerID, milliseconds, metadata});
}

std::optional<std::int64_t> GameServiceStore::CountAhead(const std::string& board, std::int64_t week,
                                                         const std::string& playerID) {
    const auto own =
        _database.Run("SELECT milliseconds, arrival FROM scores WHERE board = ? AND week = ? AND player = ?",
                      {board, week, playerID});
    if (own.empty()) return std::nullopt;
    return _database
        .Run("SELECT COUNT(*) FROM scores WHERE board = ? AND week = ? AND (milliseconds, arrival) < (?, ?)",
             {board, week, own[0].number(0), own[0].number(1)})[0]
        .number(0);
}

GameServiceSdk::ScorePage GameServiceStore::LoadPage(const GameServiceSdk::PageRequest& request,
                                                     const std::string& playerID) {
    const std::int64_t week = ThisWeek();
    const std::int64_t rowCount = std::max(request.rowCount, 0);
    GameServiceSdk::ScorePage page{.isValid = true};
    _database.InTransaction([&] {
        const std::int64_t total =
            _database.Run("SELECT COUNT(*) FROM scores WHERE board = ? AND week = ?", {request.board, week})[0].number(
                0);
        page.approximateCount = total;

        std::int64_t skipped = 0;
        if (request.start == GameServiceSdk::PageStart::PlayerCentered) {
            const std::optional<std::int64_t> ahead = CountAhead(request.board, week, playerID);
            if (!ahead) return;
            skipped = std::max<std::int64_t>(std::min(*ahead - rowCount / 2, total - rowCount), 0);
        }
        for (const auto& row : _database.Run(R"(SELECT player, milliseconds, metadata FROM scores
                                                WHERE board = ? AND week = ?
                                                ORDER BY milliseconds, arrival LIMIT ? OFFSET ?)",
                                             {request.board, week, rowCount, skipped})) {
            page.scores.push_back({row.text(0), skipped + std::ssize(page.scores) + 1, row.number(1), row.text(2)});
        }
    });
    return page;
}

void GameServiceStore::Unlock(const std::string& playerID, const std::string& achievement) {
    _database.Run("INSERT OR IGNORE INTO achievements VALUES (?, ?)", {playerID, achievement});
}

std::set<std::string> GameServiceStore::unlocked(const std::string& playerID) {
    std::set<std::string> IDs;
    for (const auto& row : _database.Run("SELECT id FROM achievements WHERE player = ?", {playerID})) {
        IDs.insert(row.text(0));
    }
    return IDs;
}

void GameServiceStore::WriteSavedGame(const GameServiceSdk::SavedGame& game,
                                      const GameServiceSdk::SavedGameUpdate& update, const std::string& bytes) {
    _database.Run("REPLACE INTO saved_games VALUES (?, ?, ?, ?, CAST(? AS BLOB))",
                  {game.owner, game.name, update.description, update.playedMilliseconds, bytes});
}

std::string GameServiceStore::ReadSavedGame(const GameServiceSdk::SavedGame& game) {
    const auto rows =
        _database.Run("SELECT bytes FROM saved_games WHERE player = ? AND name = ?", {game.owner, game.name});
    return rows.empty() ? std::string() : rows[0].text(0);
}

}  // namespace vantrel
