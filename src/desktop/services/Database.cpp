#include "desktop/services/Database.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <memory>
#include <string>

namespace vantrel {

namespace {

int Bind(sqlite3_stmt* statement, int index, const Database::Value& value) {
    if (const auto* number = std::get_if<std::int64_t>(&value)) return sqlite3_bind_int64(statement, index, *number);
    const auto& text = std::get<std::string>(value);
    return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

Database::Row ReadRow(sqlite3_stmt* statement) {
    Database::Row row;
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
        row.columns.emplace_back(bytes, bytes + sqlite3_column_bytes(statement, column));
    }
    return row;
}

/// How long an operation waits for a lock that another program holds, before it fails.
constexpr int BUSY_TIMEOUT_MILLISECONDS = 5000;

void Remove(const std::filesystem::path& file) {
    std::filesystem::remove(file.string() + "-journal");
    std::filesystem::remove(file);
}

/// A rename is only lasting once the folder that holds the name is on the disk too.
void SyncFolderOf(const std::filesystem::path& file) {
    const std::filesystem::path folder = file.parent_path().empty() ? "." : file.parent_path();
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const bool isSynced = descriptor >= 0 && fsync(descriptor) == 0;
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

std::int64_t Database::Row::number(int column) const {
    return std::strtoll(text(column).c_str(), nullptr, 10);
}

Database::Database(const std::filesystem::path& file) {
    if (sqlite3_open(file.c_str(), &_connection) == SQLITE_OK) {
        sqlite3_busy_timeout(_connection, BUSY_TIMEOUT_MILLISECONDS);
        return;
    }
    const int code = sqlite3_errcode(_connection);
    const std::string message = sqlite3_errmsg(_connection);
    sqlite3_close(_connection);
    throw DatabaseError(code, message);
}

Database::~Database() {
    sqlite3_close(_connection);
}

void Database::Check(int status) const {
    if (status != SQLITE_OK && status != SQLITE_DONE) throw DatabaseError(status, sqlite3_errmsg(_connection));
}

std::vector<Database::Row> Database::Run(const char* sql, std::initializer_list<Value> parameters) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(_connection, sql, -1, &statement, nullptr));
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> finalizer(statement, sqlite3_finalize);

    int index = 0;
    for (const Value& parameter : parameters) Check(Bind(statement, ++index, parameter));

    std::vector<Row> rows;
    int status = sqlite3_step(statement);
    for (; status == SQLITE_ROW; status = sqlite3_step(statement)) rows.push_back(ReadRow(statement));
    Check(status);
    _unindexedSteps += sqlite3_stmt_status(statement, SQLITE_STMTSTATUS_FULLSCAN_STEP, 0) +
                       sqlite3_stmt_status(statement, SQLITE_STMTSTATUS_SORT, 0);
    return rows;
}

void Database::RunScript(const char* sql) {
    Check(sqlite3_exec(_connection, sql, nullptr, nullptr, nullptr));
}

void Database::RunTransaction(const char* begin, const std::function<void()>& work) {
    RunScript(begin);
    try {
        work();
        RunScript("COMMIT");
    } catch (...) {
        sqlite3_exec(_connection, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

bool Database::IsWhole() {
    try {
        const std::vector<Row> problems = Run("PRAGMA integrity_check");
        return problems.size() == 1 && problems[0].text(0) == "ok";
    } catch (const DatabaseError& error) {
        if (!error.isDamage()) throw;
        return false;
    }
}

void Database::CopyTo(const std::filesystem::path& file) {
    // A copy that a crash cut short is begun again, and one that fails is taken away.
    const std::filesystem::path draft = file.string() + ".new";
    Remove(draft);
    try {
        {
            Database copy(draft);
            sqlite3_backup* backup = sqlite3_backup_init(copy._connection, "main", _connection, "main");
            if (!backup) throw DatabaseError(sqlite3_errcode(copy._connection), sqlite3_errmsg(copy._connection));
            const int stepped = sqlite3_backup_step(backup, -1);
            const int finished = sqlite3_backup_finish(backup);
            if (stepped != SQLITE_DONE) throw DatabaseError(stepped, sqlite3_errstr(stepped));
            copy.Check(finished);
        }
        std::filesystem::rename(draft, file);
    } catch (...) {
        std::error_code ignored;
        std::filesystem::remove(draft.string() + "-journal", ignored);
        std::filesystem::remove(draft, ignored);
        throw;
    }
    SyncFolderOf(file);
}

}  // namespace vantrel
