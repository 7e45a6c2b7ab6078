#pragma once

#include "core/data/RecordSet.h"
#include "core/util/TextMap.h"

#include <filesystem>
#include <span>
#include <stdexcept>

struct sqlite3;
struct sqlite3_stmt;

namespace Vorsa {

/// What SQLite said when something failed, and its extended result code where SQLite gave one.
class DatabaseError : public std::runtime_error {
public:
    explicit DatabaseError(const std::string& message, int code = 0) : runtime_error(message), code(code) {}

    /// SQLite refused the statement for what it is (a missing table, a constraint, a wrong type, a value too big):
    /// the same statement will be refused again, while the others may well be taken. Any other failure is the
    /// file's or the machine's (a lock, a busy or full disk, an I/O error, memory) and may pass.
    bool IsRefusalOfTheStatement() const;

    int code;
};

/// One connection to an SQLite file, in WAL mode. Every operation may throw `DatabaseError`.
class SqlManager {
public:
    /// Creates a missing file. One that is damaged, or no database, is refused and left as it is; so is one that holds
    /// tables but not those of all the `types`.
    explicit SqlManager(const std::filesystem::path& file, std::span<const RecordType* const> types = {});

    /// Creates the type's table, or adds the columns that it lacks.
    void CreateTable(const RecordType& type);
    /// Runs one statement, which is prepared once and kept.
    void Execute(std::string_view sql, std::span<const std::string> parameters = {});
    Records ReadAll(const RecordType& type);
    /// Moves the write-ahead log into the main file and on to the disk.
    void Checkpoint();
    /// Ends an open transaction without effect; does nothing when there is none.
    void RollBack();
    /// False once SQLite has ended the transaction by itself, as it does for some failures.
    bool InTransaction() const;

private:
    struct Release {
        void operator()(sqlite3* connection) const;
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, Release>;

    void VerifyFile(std::span<const RecordType* const> types);
    Statement Prepare(std::string_view sql);
    /// True when there is a row to read.
    bool Step(sqlite3_stmt* statement);
    [[noreturn]] void Fail() const;

    std::unique_ptr<sqlite3, Release> _connection;
    TextMap<Statement> _statements;
};

} // namespace Vorsa
