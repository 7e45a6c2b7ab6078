/*
 * Opens a SQLite file, refuses one that is damaged, foreign or incomplete, and moves records
 * between its tables and memory. The constructor verifies the file before it changes any setting
 * stored in it. CreateTable brings a table up to the stored fields of its type, and ReadAll
 * matches columns to fields by name. Execute keeps its prepared statements for reuse, while the
 * other methods prepare theirs for a single run. Fail reads the connection's latest error, so it
 * has to come before any other call on that connection.
 */
#include "core/data/SqlManager.h"

#include "core/data/RecordType.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <spdlog/spdlog.h>
#include <sqlite3.h>

namespace Vorsa {

namespace {

constexpr int BusyTimeoutMilliseconds = 2000;
constexpr uintmax_t FileHeaderBytes = 100;

std::string ColumnDefinition(const RecordField& field) {
    // In the order of FieldKind.
    constexpr std::array ColumnTypes{"integer", "integer", "integer", "bigint", "float", "float", "varchar(140)"};
    // The quotes allow a field name that is also an SQL keyword.
    return fmt::format("\"{}\" {}", field.name, ColumnTypes[static_cast<size_t>(field.kind)]);
}

std::string ReadText(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    // The length is asked for after the text, because fetching the text may convert the cell. A
    // null cell gives an empty string.
    return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(row, column))) : std::string();
}

/// An empty cell, as in a column added to an older table, counts as 0.
bool HoldsNumber(sqlite3_stmt* row, int column) {
    const int type = sqlite3_column_type(row, column);
    return type != SQLITE_TEXT && type != SQLITE_BLOB;
}

FieldValue ReadValue(sqlite3_stmt* row, int column, FieldKind kind) {
    if (kind == FieldKind::Text) return ReadText(row, column);
    if (kind == FieldKind::Float || kind == FieldKind::Double) return sqlite3_column_double(row, column);
    // Flags, enumerations and `int` fields are also read at 64 bits; the field's `write` clamps
    // them to its range.
    return static_cast<int64_t>(sqlite3_column_int64(row, column));
}

} // namespace

// SQLite will not close a connection that still has unfinalized statements, so those must be
// released first.
void SqlManager::Release::operator()(sqlite3* connection) const { sqlite3_close(connection); }

void SqlManager::Release::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

SqlManager::SqlManager(const std::filesystem::path& file, std::span<const RecordType* const> types) {
    // SQLite would take a file of a single byte for an empty database and write over it.
    std::error_code missing;
    // Sizes 1 to 99 are refused, while an empty file goes on as a new database. For a missing file
    // `file_size` returns the largest `uintmax_t`, which passes too, and SQLite creates the file.
    if (const uintmax_t size = std::filesystem::file_size(file, missing); size > 0 && size < FileHeaderBytes)
        throw DatabaseError(sqlite3_errstr(SQLITE_NOTADB));

    sqlite3* connection = nullptr;
    const int result = sqlite3_open_v2(std::filesystem::absolute(file).c_str(), &connection,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX, nullptr);
    // SQLite usually hands back a connection even when opening fails. Owning it first lets Fail
    // read its message and still gets it closed.
    _connection.reset(connection);
    if (result != SQLITE_OK) Fail();

    sqlite3_busy_timeout(connection, BusyTimeoutMilliseconds);
    // Must precede the switch to WAL, which is recorded in the file itself.
    VerifyFile(types);
    Execute("PRAGMA journal_mode = WAL");
    // In WAL mode this setting keeps the database consistent through a power cut, though the last
    // commits may be lost.
    Execute("PRAGMA synchronous = NORMAL");
}

void SqlManager::VerifyFile(std::span<const RecordType* const> types) {
    // Closing must not move a left-over log into a file that turns out to be damaged.
    sqlite3_db_config(_connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // SQLite falls back to read-only access when a file is write-protected, so a successful
    // opening does not prove that it can be written.
    if (sqlite3_db_readonly(_connection.get(), "main")) throw DatabaseError("the file is read-only");

    // The argument stops the check at the first problem; a sound file yields the single row "ok".
    const Statement check = Prepare("PRAGMA integrity_check(1)");
    if (!Step(check.get()) || ReadText(check.get(), 0) != "ok") throw DatabaseError(sqlite3_errstr(SQLITE_CORRUPT));

    // Every table is made with the file, so a save that lacks one has lost it: an empty one in its place would lose
    // its rows for good.
    std::vector<std::string> present;
    const Statement tables =
        Prepare("SELECT name FROM sqlite_schema WHERE type = 'table' AND name NOT LIKE 'sqlite_%'");
    while (Step(tables.get())) present.push_back(ReadText(tables.get(), 0));
    std::vector<std::string_view> missing;
    for (const RecordType* type : types) {
        if (std::ranges::find(present, type->TableName()) == present.end()) missing.push_back(type->TableName());
    }
    // A new file has no tables and passes both tests. If none of the wanted tables is there, the
    // file is foreign; if only some are, it is incomplete. The test for empty `types` keeps 0
    // missing out of 0 from counting as foreign.
    if (!present.empty() && missing.size() == types.size() && !types.empty())
        throw DatabaseError(fmt::format("it is another program's database (its tables are {}), not a saved game",
                                        fmt::join(present, ", ")));
    if (!present.empty() && !missing.empty())
        throw DatabaseError(fmt::format("it lacks the table{} {}, so it has been cut or edited",
                                        missing.size() > 1 ? "s" : "", fmt::join(missing, ", ")));
    // Reached only when the file has passed; after a throw the setting stays on while the
    // connection closes.
    sqlite3_db_config(_connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
}

void SqlManager::CreateTable(const RecordType& type) {
    std::vector<std::string> present;
    // For a table that does not exist this gives no rows, so an empty `present` below means that
    // it has to be created. Column 1 of the result is the name.
    const Statement columns = Prepare(fmt::format("PRAGMA table_info(\"{}\")", type.TableName()));
    while (Step(columns.get())) present.push_back(ReadText(columns.get(), 1));

    std::vector<std::string> missing;
    for (const RecordField& field : type.Fields()) {
        // Comparing addresses works because Key returns an element of the same vector that Fields
        // returns.
        if (field.stored && std::ranges::find(present, field.name) == present.end())
            missing.push_back(ColumnDefinition(field) + (&field == &type.Key() ? " primary key not null" : ""));
    }

    if (present.empty()) {
        Step(Prepare(fmt::format("CREATE TABLE \"{}\" ({})", type.TableName(), fmt::join(missing, ", "))).get());
        return;
    }
    // Old rows hold null in an added column, which reads as 0 or an empty text. SQLite cannot add
    // a primary key this way, so a table without its key column ends in a DatabaseError.
    for (const std::string& column : missing)
        Step(Prepare(fmt::format("ALTER TABLE \"{}\" ADD COLUMN {}", type.TableName(), column)).get());
}

void SqlManager::Execute(std::string_view sql, std::span<const std::string> parameters) {
    auto kept = _statements.find(sql);
    // The SQL text is the cache key, so values belong in `parameters`; building them into the text
    // would add a statement for each value.
    if (kept == _statements.end()) kept = _statements.emplace(sql, Prepare(sql)).first;

    sqlite3_stmt* statement = kept->second.get();
    int position = 0;
    // SQLITE_STATIC means that SQLite does not copy the strings, so they must live through the
    // step. Bindings survive the reset, so each call must pass as many parameters as the statement
    // has. Numbers are bound as text too, and the column's affinity converts them on storing.
    for (const std::string& parameter : parameters)
        sqlite3_bind_text64(statement, ++position, parameter.data(), parameter.size(), SQLITE_STATIC, SQLITE_UTF8);
    sqlite3_step(statement);
    if (sqlite3_reset(statement) != SQLITE_OK) Fail();
}

Records SqlManager::ReadAll(const RecordType& type) {
    const Statement rows = Prepare(fmt::format("SELECT * FROM \"{}\"", type.TableName()));
    std::vector<std::pair<int, const RecordField*>> columns;
    for (int column = 0; column < sqlite3_column_count(rows.get()); ++column) {
        // Column order does not matter. A column without a stored field is skipped, and a field
        // without a column keeps the value it was created with.
        const auto field =
            std::ranges::find(type.Fields(), sqlite3_column_name(rows.get(), column), &RecordField::name);
        if (field != type.Fields().end() && field->stored) columns.emplace_back(column, &*field);
    }

    Records records;
    std::vector<int64_t> unreadable(columns.size(), 0);
    while (Step(rows.get())) {
        Record& record = *records.emplace_back(type.Create());
        for (size_t i = 0; i < columns.size(); ++i) {
            const auto [column, field] = columns[i];
            // The cell's type must be asked for before ReadValue, since it is undefined once
            // SQLite has converted the cell.
            if (field->kind != FieldKind::Text && !HoldsNumber(rows.get(), column)) ++unreadable[i];
            field->write(record, ReadValue(rows.get(), column, field->kind));
        }
    }
    // Counting first gives one warning per column instead of one per row.
    for (size_t i = 0; i < columns.size(); ++i) {
        if (unreadable[i] > 0)
            spdlog::warn(
                "[SqlManager] {}.{} holds a text or a blob in {} rows, read as the number it starts with, or 0",
                type.TableName(), columns[i].second->name, unreadable[i]);
    }
    return records;
}

// A passive checkpoint copies what it can from the log without waiting for readers or writers.
void SqlManager::Checkpoint() { Execute("PRAGMA wal_checkpoint(PASSIVE)"); }

void SqlManager::RollBack() {
    // Autocommit is off only inside a transaction. SQLite ends some transactions itself after an
    // error, and a ROLLBACK would then fail.
    if (!sqlite3_get_autocommit(_connection.get()))
        sqlite3_exec(_connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

bool SqlManager::InTransaction() const { return sqlite3_get_autocommit(_connection.get()) == 0; }

SqlManager::Statement SqlManager::Prepare(std::string_view sql) {
    sqlite3_stmt* statement = nullptr;
    // The length is passed because a `string_view` need not end in a zero.
    if (sqlite3_prepare_v2(_connection.get(), sql.data(), static_cast<int>(sql.size()), &statement, nullptr)) Fail();
    return Statement(statement);
}

// Returns true while there is a row to read and false once the statement is done.
bool SqlManager::Step(sqlite3_stmt* statement) {
    const int result = sqlite3_step(statement);
    if (result != SQLITE_ROW && result != SQLITE_DONE) Fail();
    return result == SQLITE_ROW;
}

void SqlManager::Fail() const {
    throw DatabaseError(sqlite3_errmsg(_connection.get()), sqlite3_extended_errcode(_connection.get()));
}

bool DatabaseError::IsRefusalOfTheStatement() const {
    // The low byte of an extended code is the primary one: SQLITE_CONSTRAINT_UNIQUE, 2067, gives
    // 19, which is SQLITE_CONSTRAINT.
    switch (code & 0xff) {
    // A missing table or column, say; but a retry, or a snapshot that has gone, is a passing state of the file.
    case SQLITE_ERROR: return code != SQLITE_ERROR_RETRY && code != SQLITE_ERROR_SNAPSHOT;
    // These come from the statement or its values, so running the same one again would not help.
    case SQLITE_CONSTRAINT:
    case SQLITE_MISMATCH:
    case SQLITE_TOOBIG:
    case SQLITE_RANGE: return true;
    // Codes such as SQLITE_BUSY or SQLITE_FULL concern the state of the file or disk, not the
    // statement.
    default: return false;
    }
}

} // namespace Vorsa
