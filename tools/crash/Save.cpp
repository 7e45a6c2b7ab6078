/*
 * Reads a save database and its cloud copy into plain values that can be compared. ReadSave works
 * on a scratch copy and checks its integrity before it fills in the state, purse, ledger and last
 * seen time; when it cannot, the state stays empty and the fault says why. ReadCloudCopy takes the
 * same kind of state from JSON.
 */
#include "crash/Save.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <fstream>

namespace Vorsa::Crash {
namespace {

namespace fs = std::filesystem;

// A missing row and a stored 0 both give 0, and found tells them apart. A statement that could not
// be prepared counts as missing. The name is bound without a copy, so it must outlive the
// statement.
int64_t ReadLong(sqlite3* db, const char* name, bool& found) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, "SELECT Value FROM HashedLong WHERE PrefName = ?", -1, &statement, nullptr);
    sqlite3_bind_text(statement, 1, name, -1, SQLITE_STATIC);
    found = statement && sqlite3_step(statement) == SQLITE_ROW;
    const int64_t value = found ? sqlite3_column_int64(statement, 0) : 0;
    sqlite3_finalize(statement);
    return value;
}

/// The first cell of the query's first row, or 0.
double ReadNumber(sqlite3* db, const char* sql, const char* name = nullptr) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    if (name) sqlite3_bind_text(statement, 1, name, -1, SQLITE_STATIC);
    const double value = statement && sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_double(statement, 0) : 0;
    sqlite3_finalize(statement);
    return value;
}

} // namespace

// With 1e15 in the wallet this gives 100, so smaller differences mean nothing. The 1.0 keeps the
// result above zero when both amounts are 0.
double Ledger::Precision() const {
    // The save keeps fifteen digits of each, and the difference loses what the larger one cannot hold.
    return 1e-13 * std::max({std::abs(money), std::abs(earned), 1.0});
}

std::string Describe(const State& state) {
    return fmt::format("rebirths {}, mark {}", state.rebirths, state.mark ? std::to_string(*state.mark) : "none");
}

/// Opens a copy of the save, as the game would after the kill, and leaves the save itself for the next run.
SavedState ReadSave(const std::filesystem::path& data, const std::filesystem::path& scratch) {
    // A log left from an earlier check must not end up beside a database it does not belong to.
    fs::remove_all(scratch);
    fs::create_directories(scratch);
    if (!fs::exists(data / "vorsa.db")) return {std::nullopt, {}, {}, "the save is missing"};
    // Committed changes may still be only in the write-ahead log, so the main file alone could
    // lack the latest ones.
    for (const char* suffix : {"", "-wal"}) {
        const fs::path file = data / (std::string("vorsa.db") + suffix);
        if (fs::exists(file)) fs::copy_file(file, scratch / file.filename());
    }

    sqlite3* db = nullptr;
    SavedState saved;
    // Writing lets SQLite recover the log; without the create flag, a missing file is an error and
    // not a new, empty database.
    if (sqlite3_open_v2((scratch / "vorsa.db").c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        // The message belongs to the handle, which must be closed even after a failed open, so it
        // is formatted first.
        saved.fault = fmt::format("the save does not open: {}", sqlite3_errmsg(db));
        sqlite3_close(db);
        return saved;
    }
    sqlite3_stmt* check = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &check, nullptr);
    const bool stepped = check && sqlite3_step(check) == SQLITE_ROW;
    // The text belongs to the statement and has to be copied before that is finalized.
    const std::string verdict = stepped ? reinterpret_cast<const char*>(sqlite3_column_text(check, 0)) : "";
    sqlite3_finalize(check);
    if (verdict != "ok") {
        saved.fault = fmt::format("integrity_check says {}", stepped ? verdict : sqlite3_errmsg(db));
    } else {
        bool found = false;
        State state;
        state.rebirths = ReadLong(db, RebirthName, found);
        // No row leaves the mark empty, which does not compare equal to a mark of 0.
        if (const int64_t mark = ReadLong(db, MarkName, found); found) state.mark = mark;
        saved.state = state;
        saved.purse = {ReadLong(db, UnpaidAbsenceName, found),
                       ReadNumber(db, "SELECT Value FROM HashedDouble WHERE PrefName = ?", MoneyName)};
        for (const char* name : SeenTimeNames)
            saved.lastSeenTicks = std::max(saved.lastSeenTicks, ReadLong(db, name, found));
        saved.ledger.money = saved.purse.money;
        // Over no rows total gives 0, where sum would give null.
        saved.ledger.earned = ReadNumber(db, "SELECT total(TotalIncomes) FROM Location");
        // Index 0 is collecting and 1 is delivering, the order that the trial uses for its levels
        // and prices.
        for (size_t kind = 0; kind < 2; ++kind) {
            // The City is location type 1.
            const std::string sql =
                fmt::format("SELECT Level FROM {} WHERE LocationType = 1", kind == 0 ? "Collecting" : "Delivering");
            saved.ledger.levels[kind] = static_cast<int64_t>(ReadNumber(db, sql.c_str()));
        }
        saved.ledger.managers = static_cast<int64_t>(ReadNumber(db, "SELECT count(*) FROM Manager"));
    }
    sqlite3_close(db);
    return saved;
}

/// The game and state the cloud copy holds, if there is one that can be read.
std::optional<State> ReadCloudCopy(const std::filesystem::path& file, std::string& fault) {
    // A missing file leaves fault untouched, while damage sets it; both return nothing, so only
    // fault tells them apart.
    std::ifstream in(file);
    if (!in) return std::nullopt;
    // With exceptions off, broken text becomes a discarded value, which is no object and fails the
    // test below.
    const auto copy = nlohmann::json::parse(in, nullptr, false);
    const auto longs = copy.is_object() ? copy.find("Vorsa.Library.Data.HashedLong") : copy.end();
    if (!copy.is_object() || longs == copy.end() || !longs->is_string()) {
        fault = "the cloud copy is damaged";
        return std::nullopt;
    }
    State state;
    // The table is a string that itself holds JSON, hence the second parse. Without a row for the
    // mark, the mark stays empty.
    for (const auto& row : nlohmann::json::parse(longs->get<std::string>(), nullptr, false)) {
        if (!row.is_object() || !row.contains("PrefName") || !row.contains("Value")) continue;
        if (row["PrefName"] == RebirthName) state.rebirths = row["Value"].get<int64_t>();
        if (row["PrefName"] == MarkName) state.mark = row["Value"].get<int64_t>();
    }
    return state;
}

} // namespace Vorsa::Crash
