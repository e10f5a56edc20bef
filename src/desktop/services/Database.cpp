/*
 * Wraps a SQLite connection: it runs statements with bound parameters, groups work into
 * transactions, checks the file's integrity and copies the database to another file. Failures of
 * SQLite become a DatabaseError that carries the status code and, where there is one, the system's
 * errno, from which the caller can tell damage, a lock or a full disk apart. A copy is written to
 * a draft beside its target and renamed over it only when complete, so a failed copy leaves the
 * old target in place.
 */
#include "desktop/services/Database.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

namespace vantrel {

namespace {

// SQLITE_STATIC makes SQLite keep the pointer instead of copying the text, so the value must
// outlive the statement. In Run it does: the statement is finalized before the parameters go.
int Bind(sqlite3_stmt* statement, int index, const Database::Value& value) {
    if (const auto* number = std::get_if<std::int64_t>(&value)) return sqlite3_bind_int64(statement, index, *number);
    const auto& text = std::get<std::string>(value);
    return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

Database::Row ReadRow(sqlite3_stmt* statement) {
    Database::Row row;
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        // SQLite turns a number into text here, and Row::number parses it back. The length is
        // asked for after the blob, since fetching may convert the value. NULL has a length of 0
        // and reads as empty.
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
        row.columns.emplace_back(bytes, bytes + sqlite3_column_bytes(statement, column));
    }
    return row;
}

namespace fs = std::filesystem;

/// The most drafts of one file that can stand beside it before a copy gives up.
constexpr int MOST_DRAFTS = 100;

fs::path DraftName(const fs::path& file, int number) {
    return file.string() + ".new" + (number > 1 ? std::to_string(number) : "");
}

bool IsTaken(const fs::path& name) {
    std::error_code unknown;
    // The link itself is examined, not its target, so a dangling link counts as taken. So does a
    // name whose status cannot be read.
    return fs::symlink_status(name, unknown).type() != fs::file_type::not_found;
}

/// The drafts of copies to `file` that a crash left: `.new`, `.new2`... and their journals. A folder or a link under
/// such a name is not one of them, and stays.
void RemoveLeftDrafts(const fs::path& file) {
    const fs::path folder = file.parent_path().empty() ? "." : file.parent_path();
    const std::string prefix = file.filename().string() + ".new";
    std::error_code unknown;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, unknown)) {
        std::string rest = entry.path().filename().string();
        if (!rest.starts_with(prefix)) continue;
        rest.erase(0, prefix.size());
        if (rest.ends_with("-journal")) rest.erase(rest.size() - std::strlen("-journal"));
        // Only the forms that DraftName makes pass: for save.db, save.db.new2-journal leaves "2"
        // and is removed, while save.db.new1 and save.db.new02 stay.
        const bool isDraftName = rest.empty() || (rest.find_first_not_of("0123456789") == std::string::npos &&
                                                  rest[0] != '0' && rest != "1");
        if (isDraftName && entry.symlink_status(unknown).type() == fs::file_type::regular) fs::remove(entry.path());
    }
}

/// Makes an empty draft for a copy to `file`, with `mode`, under the first draft name that nothing stands at.
fs::path MakeDraft(const fs::path& file, mode_t mode) {
    for (int number = 1; number <= MOST_DRAFTS; ++number) {
        const fs::path draft = DraftName(file, number);
        // SQLite could take a leftover journal for the new draft's own and roll it back into the
        // draft.
        if (IsTaken(draft.string() + "-journal")) continue;
        // O_EXCL makes the check and the creation one step, so two copies cannot claim the same
        // name.
        const int descriptor = open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (descriptor < 0 && errno == EEXIST) continue;
        const std::error_code error(descriptor < 0 ? errno : 0, std::generic_category());
        // The mode that `open` gave is the one that the user's mask let through.
        const bool isMade = descriptor >= 0 && fchmod(descriptor, mode) == 0;
        const std::error_code modeError(isMade ? 0 : errno, std::generic_category());
        if (descriptor >= 0) close(descriptor);
        if (isMade) return draft;
        if (descriptor >= 0) fs::remove(draft);
        throw fs::filesystem_error("cannot make a draft", draft, error ? error : modeError);
    }
    throw fs::filesystem_error("cannot make a draft", DraftName(file, 1), std::make_error_code(std::errc::file_exists));
}

/// The permissions of the file that a connection has open; the usual ones for a file that is not on the disk yet.
mode_t ModeOf(sqlite3* connection) {
    const char* name = sqlite3_db_filename(connection, "main");
    struct stat status {};
    return name && *name && stat(name, &status) == 0 ? status.st_mode & 07777 : 0644;
}

/// A rename is only lasting once the folder that holds the name is on the disk too.
void SyncFolderOf(const std::filesystem::path& file) {
    const std::filesystem::path folder = file.parent_path().empty() ? "." : file.parent_path();
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const bool isSynced = descriptor >= 0 && fsync(descriptor) == 0;
    // Taken before the close, which may overwrite errno.
    const std::error_code error(errno, std::generic_category());
    if (descriptor >= 0) close(descriptor);
    if (!isSynced) throw std::filesystem::filesystem_error("cannot sync the folder", folder, error);
}

}  // namespace

DatabaseError DatabaseError::Damage(const std::string& message) {
    return {SQLITE_CORRUPT, message};
}

bool DatabaseError::isDamage() const {
    const int primary = _code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

bool DatabaseError::isLocked() const {
    // The low byte is the primary code, and extended codes add detail above it:
    // SQLITE_BUSY_SNAPSHOT is 517, and 517 & 0xff is 5, SQLITE_BUSY.
    const int primary = _code & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

std::error_code DatabaseError::reason() const {
    // A lock is reported as one even if an errno was noted with it. Otherwise the errno goes
    // before the coarser status code.
    if (isLocked()) return std::make_error_code(std::errc::device_or_resource_busy);
    if (_reason) return _reason;
    switch (_code & 0xff) {
        case SQLITE_FULL: return std::make_error_code(std::errc::no_space_on_device);
        case SQLITE_READONLY:
        case SQLITE_PERM: return std::make_error_code(std::errc::permission_denied);
        case SQLITE_IOERR: return std::make_error_code(std::errc::io_error);
        default: return {};
    }
}

std::int64_t Database::Row::number(int column) const {
    // Text that does not start with a number gives 0, and a number out of range gives the nearest
    // limit.
    return std::strtoll(text(column).c_str(), nullptr, 10);
}

Database::Database(const std::filesystem::path& file, int lockWaitMilliseconds) {
    if (sqlite3_open(file.c_str(), &_connection) == SQLITE_OK) {
        setLockWait(lockWaitMilliseconds);
        return;
    }
    // The message is read from the connection, so this comes before the close. The destructor does
    // not run when a constructor throws, and SQLite usually hands out a connection even if opening
    // fails, so it is closed here.
    const DatabaseError error = Error(sqlite3_errcode(_connection), sqlite3_errmsg(_connection));
    sqlite3_close(_connection);
    throw error;
}

Database::~Database() {
    sqlite3_close(_connection);
}

void Database::setLockWait(int milliseconds) {
    sqlite3_busy_timeout(_connection, milliseconds);
}

void Database::Check(int status) const {
    if (status != SQLITE_OK && status != SQLITE_DONE) throw Error(status, sqlite3_errmsg(_connection));
}

DatabaseError Database::Error(int status, const char* message) const {
    int number = sqlite3_system_errno(_connection);
    // A file that the game may not write is opened for reading alone, and the write that fails later has no errno.
    const char* name = sqlite3_db_filename(_connection, "main");
    if (number == 0 && (status & 0xff) == SQLITE_READONLY && name && *name && access(name, W_OK) != 0) number = errno;
    return {status, message, number ? std::error_code(number, std::generic_category()) : std::error_code()};
}

std::vector<Database::Row> Database::Run(const char* sql, std::initializer_list<Value> parameters) {
    sqlite3_stmt* statement = nullptr;
    // Only the first statement in the text is compiled; RunScript takes several.
    Check(sqlite3_prepare_v2(_connection, sql, -1, &statement, nullptr));
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> finalizer(statement, sqlite3_finalize);

    int index = 0;
    for (const Value& parameter : parameters) Check(Bind(statement, ++index, parameter));

    std::vector<Row> rows;
    int status = sqlite3_step(statement);
    for (; status == SQLITE_ROW; status = sqlite3_step(statement)) rows.push_back(ReadRow(statement));
    Check(status);
    // Read while the statement still exists. A statement that fails adds nothing to the count.
    _unindexedSteps += sqlite3_stmt_status(statement, SQLITE_STMTSTATUS_FULLSCAN_STEP, 0) +
                       sqlite3_stmt_status(statement, SQLITE_STMTSTATUS_SORT, 0);
    return rows;
}

void Database::RunScript(const char* sql) {
    Check(sqlite3_exec(_connection, sql, nullptr, nullptr, nullptr));
}

void Database::RunTransaction(const char* begin, const std::function<void()>& work) {
    // Inside an open transaction the work joins it: nothing is committed here, and an exception
    // passes to whoever began it, who has to roll back.
    if (!sqlite3_get_autocommit(_connection)) return work();
    RunScript(begin);
    try {
        work();
        RunScript("COMMIT");
    } catch (...) {
        // A failed COMMIT ends up here too. SQLite may already have rolled back by itself, so the
        // result is ignored and the first exception is passed on.
        sqlite3_exec(_connection, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void Database::CheckWritable() const {
    if (sqlite3_db_readonly(_connection, "main") == 1)
        throw Error(SQLITE_READONLY, "the file is open for reading alone");
}

bool Database::IsWhole() {
    try {
        const std::vector<Row> problems = Run("PRAGMA integrity_check");
        return problems.size() == 1 && problems[0].text(0) == "ok";
    } catch (const DatabaseError& error) {
        // A locked or unreadable file says nothing about damage, so such errors go to the caller
        // instead of counting as false.
        if (!error.isDamage()) throw;
        return false;
    }
}

void Database::CopyTo(const std::filesystem::path& file) {
    // A copy that a crash cut short is begun again, and one that fails is taken away.
    RemoveLeftDrafts(file);
    const fs::path draft = MakeDraft(file, ModeOf(_connection));
    try {
        {
            // The inner scope closes the copy before the draft is renamed.
            Database copy(draft);
            sqlite3_backup* backup = sqlite3_backup_init(copy._connection, "main", _connection, "main");
            if (!backup) throw DatabaseError(sqlite3_errcode(copy._connection), sqlite3_errmsg(copy._connection));
            // -1 copies all pages in one step. The backup must be finished even after a failed
            // step, or it would leak. A busy or locked step does not show in the result of the
            // finish, so the step is checked first.
            const int stepped = sqlite3_backup_step(backup, -1);
            const int finished = sqlite3_backup_finish(backup);
            if (stepped != SQLITE_DONE) throw DatabaseError(stepped, sqlite3_errstr(stepped));
            copy.Check(finished);
        }
        // The draft stands in the target's own folder, so the rename stays within it and replaces
        // an old file in one step.
        std::filesystem::rename(draft, file);
    } catch (...) {
        std::error_code ignored;
        std::filesystem::remove(draft.string() + "-journal", ignored);
        std::filesystem::remove(draft, ignored);
        throw;
    }
    // Outside the try, as the draft is now the file itself. If this throws, the new copy is
    // already in place.
    SyncFolderOf(file);
}

}  // namespace vantrel
