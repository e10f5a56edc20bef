#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <system_error>
#include <variant>
#include <vector>

struct sqlite3;

namespace vantrel {

class DatabaseError : public std::runtime_error {
public:
    DatabaseError(int code, const std::string& message, std::error_code reason = {})
        : std::runtime_error(message), _code(code), _reason(reason) {}
    /// One that `isDamage()`.
    static DatabaseError Damage(const std::string& message);

    /// The file's content is not a whole database. A file that is locked, read-only or out of reach is not damaged.
    bool isDamage() const;
    /// Another program holds a lock on the file.
    bool isLocked() const;
    /// What the system said, as a player can be told it: a lock is `device_or_resource_busy`, a full disk
    /// `no_space_on_device`; empty for a damage, and for an error of SQLite's own.
    std::error_code reason() const;

private:
    int _code;  ///< SQLite's result code
    std::error_code _reason;
};

/// An open SQLite file. Values only ever reach a statement as bound parameters. Every failure throws `DatabaseError`.
/// A lock that another program holds is waited for a few seconds before the operation fails, unless told otherwise.
class Database {
public:
    /// How long an operation waits for a lock that another program holds, before it fails.
    static constexpr int LOCK_WAIT_MILLISECONDS = 5000;

    /// A text may hold any bytes.
    using Value = std::variant<std::int64_t, std::string>;

    struct Row {
        std::vector<std::string> columns;

        const std::string& text(int column) const { return columns.at(column); }
        std::int64_t number(int column) const;
    };

    explicit Database(const std::filesystem::path& file, int lockWaitMilliseconds = LOCK_WAIT_MILLISECONDS);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    /// Runs one statement, and returns its rows.
    std::vector<Row> Run(const char* sql, std::initializer_list<Value> parameters = {});
    /// Runs several statements without parameters.
    void RunScript(const char* sql);
    /// 0 fails at once on a lock.
    void setLockWait(int milliseconds);

    /// All of `work` takes effect, or none of it. Inside another transaction it is part of that one.
    void InTransaction(const std::function<void()>& work) { RunTransaction("BEGIN", work); }
    /// The same, for work that writes after it reads. It takes the write lock at its start, where it can wait for
    /// another program's: once it has read, it could not wait.
    void InWriteTransaction(const std::function<void()>& work) { RunTransaction("BEGIN IMMEDIATE", work); }

    /// Throws where the file is open for reading alone, as one that the game may not write is.
    void CheckWritable() const;

    /// Whether every page, row and index checks whole. A damage that shows only on reading counts as not whole.
    bool IsWhole();
    /// Writes a copy of the whole database to `file`, which is replaced in one step that lasts through a power cut,
    /// and takes the permissions of this one's file. The draft is made under a name of its own beside `file`, and a
    /// copy that fails leaves none behind.
    void CopyTo(const std::filesystem::path& file);

    /// How many rows the statements so far have visited without an index, and how often they have sorted.
    int unindexedSteps() const { return _unindexedSteps; }

private:
    void RunTransaction(const char* begin, const std::function<void()>& work);
    void Check(int status) const;
    DatabaseError Error(int status, const char* message) const;

    sqlite3* _connection = nullptr;
    int _unindexedSteps = 0;
};

}  // namespace vantrel
