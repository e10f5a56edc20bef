#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

namespace vantrel {

class DatabaseError : public std::runtime_error {
public:
    DatabaseError(int code, const std::string& message) : std::runtime_error(message), _code(code) {}
    /// One that `isDamage()`.
    static DatabaseError Damage(const std::string& message);

    /// The file's content is not a whole database. A file that is locked, read-only or out of reach is not damaged.
    bool isDamage() const;

private:
    int _code;  ///< SQLite's result code
};

/// An open SQLite file. Values only ever reach a statement as bound parameters. Every failure throws `DatabaseError`.
/// A lock that another program holds is waited for a few seconds before the operation fails.
class Database {
public:
    /// A text may hold any bytes.
    using Value = std::variant<std::int64_t, std::string>;

    struct Row {
        std::vector<std::string> columns;

        const std::string& text(int column) const { return columns.at(column); }
        std::int64_t number(int column) const;
    };

    explicit Database(const std::filesystem::path& file);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    /// Runs one statement, and returns its rows.
    std::vector<Row> Run(const char* sql, std::initializer_list<Value> parameters = {});
    /// Runs several statements without parameters.
    void RunScript(const char* sql);
    /// All of `work` takes effect, or none of it.
    void InTransaction(const std::function<void()>& work) { RunTransaction("BEGIN", work); }
    /// The same, for work that writes after it reads. It takes the write lock at its start, where it can wait for
    /// another program's: once it has read, it could not wait.
    void InWriteTransaction(const std::function<void()>& work) { RunTransaction("BEGIN IMMEDIATE", work); }

    /// Whether every page, row and index checks whole. A damage that shows only on reading counts as not whole.
    bool IsWhole();
    /// Writes a copy of the whole database to `file`, which is replaced in one step that lasts through a power cut.
    /// A copy that fails leaves no draft behind.
    void CopyTo(const std::filesystem::path& file);

    /// How many rows the statements so far have visited without an index, and how often they have sorted.
    int unindexedSteps() const { return _unindexedSteps; }

private:
    void RunTransaction(const char* begin, const std::function<void()>& work);
    void Check(int status) const;

    sqlite3* _connection = nullptr;
    int _unindexedSteps = 0;
};

}  // namespace vantrel
