#include "core/data/SqliteDataContainer.h"

#include "core/data/RecordType.h"
#include "core/text/NumberText.h"

#include <spdlog/spdlog.h>

#include <set>
#include <span>
#include <utility>

namespace Vorsa {

namespace {

constexpr std::chrono::milliseconds WriterInterval{100};

std::string StoredText(const RecordField& field, const Record& record) {
    FieldValue value = field.read(record);
    switch (field.kind) {
    case FieldKind::Text: return std::get<std::string>(std::move(value));
    case FieldKind::Float: return NumberText::Stored(static_cast<float>(std::get<double>(value)));
    case FieldKind::Double: return NumberText::Stored(std::get<double>(value));
    default: return std::to_string(std::get<int64_t>(value));
    }
}

std::string SaveSql(const RecordType& type) {
    std::vector<std::string> columns;
    for (const RecordField& field : type.Fields()) {
        if (field.stored) columns.push_back(fmt::format("\"{}\"", field.name));
    }
    return fmt::format("INSERT OR REPLACE INTO \"{}\" ({}) VALUES ({})", type.TableName(), fmt::join(columns, ","),
                       fmt::join(std::string(columns.size(), '?'), ","));
}

} // namespace

SqliteDataContainer::SqliteDataContainer(const std::filesystem::path& file, const RecordTypes& types)
    : _sqlManager(file, types) {
    _sqlManager.Execute("BEGIN");
    for (const RecordType* type : types) {
        _sqlManager.CreateTable(*type);
        const std::span<const RecordField> beforeKey(type->Fields().data(), &type->Key());
        const auto stored = std::ranges::count_if(beforeKey, &RecordField::stored);
        _tables.push_back({type, SaveSql(*type),
                           fmt::format("DELETE FROM \"{}\" WHERE \"{}\" = ?", type->TableName(), type->Key().name),
                           fmt::format("DELETE FROM '{}';", type->TableName()), static_cast<size_t>(stored)});
    }
    _sqlManager.Execute("COMMIT");
    _thread = std::thread([this] { ExecuteCommands(); });
}

SqliteDataContainer::~SqliteDataContainer() { OnShutdown(); }

void SqliteDataContainer::Save(const RecordType& type, const Record& record) { Enqueue(SaveCommand(type, record)); }

void SqliteDataContainer::Delete(const RecordType& type, const Record& record) {
    Enqueue({{StoredText(type.Key(), record)}, TableOf(type).deleteSql});
}

Records SqliteDataContainer::GetData(const RecordType& type) {
    const std::scoped_lock executing(_executionLock);
    return _sqlManager.ReadAll(type);
}

void SqliteDataContainer::Clear(const SavedData& refill) {
    Transaction transaction;
    for (const Table& table : _tables) transaction.push_back({{}, table.clearSql});
    for (const auto& [type, records] : refill) {
        for (const auto& record : records) transaction.push_back(SaveCommand(*type, *record));
    }

    _batch.clear();
    const std::scoped_lock queue(_queueLock);
    _commandsQueue.clear();
    _commandsQueue.emplace_back(std::move(transaction));
}

void SqliteDataContainer::EndBatch() {
    if (--_batchDepth > 0) return;
    // The writer takes the whole queue into one transaction, so a batch that joins it at once is written whole.
    const std::scoped_lock queue(_queueLock);
    _commandsQueue.insert(_commandsQueue.end(), std::make_move_iterator(_batch.begin()),
                          std::make_move_iterator(_batch.end()));
    _batch.clear();
}

void SqliteDataContainer::OnShutdown() {
    if (!_thread.joinable()) return;
    {
        const std::scoped_lock queue(_queueLock);
        _destroying = true;
    }
    _shutdown.notify_one();
    _thread.join();
    OnPause();
    if (!_commandsQueue.empty())
        spdlog::error("[SqliteDataContainer] The disk has no room: {} changes end unsaved with the game",
                      _commandsQueue.size());
}

void SqliteDataContainer::OnPause() {
    // Taken even for an empty queue: the writer may be in the middle of its batch.
    const std::scoped_lock executing(_executionLock);
    RunQueue();
    try {
        _sqlManager.Checkpoint();
    } catch (const DatabaseError& error) {
        spdlog::error("[SqliteDataContainer] The checkpoint failed : {}", error.what());
    }
}

const SqliteDataContainer::Table& SqliteDataContainer::TableOf(const RecordType& type) const {
    const auto table = std::ranges::find(_tables, &type, &Table::type);
    if (table == _tables.end())
        throw std::logic_error(fmt::format("The database has no table for {}", type.FullName()));
    return *table;
}

SqliteDataContainer::Command SqliteDataContainer::SaveCommand(const RecordType& type, const Record& record) const {
    Command command{{}, TableOf(type).saveSql};
    command.Params.reserve(type.Fields().size());
    for (const RecordField& field : type.Fields()) {
        if (field.stored) command.Params.push_back(StoredText(field, record));
    }
    return command;
}

void SqliteDataContainer::Enqueue(Command command) {
    if (_batchDepth > 0) {
        _batch.emplace_back(std::move(command));
        return;
    }
    const std::scoped_lock queue(_queueLock);
    _commandsQueue.emplace_back(std::move(command));
}

void SqliteDataContainer::ExecuteCommands() {
    while (true) {
        {
            std::unique_lock queue(_queueLock);
            if (_shutdown.wait_for(queue, WriterInterval, [this] { return _destroying; })) return;
        }
        const std::scoped_lock executing(_executionLock);
        RunQueue();
    }
}

void SqliteDataContainer::RunQueue() {
    std::vector<Job> batch;
    {
        const std::scoped_lock queue(_queueLock);
        batch.swap(_commandsQueue);
    }
    if (batch.empty()) return;
    switch (RunTogether(batch)) {
    case Outcome::Done: return;
    case Outcome::Failed:
        for (const Job& job : batch) std::visit([this](const auto& work) { Run(work); }, job);
        return;
    case Outcome::NoRoom: Wait(std::move(batch)); return;
    }
}

void SqliteDataContainer::Wait(std::vector<Job> batch) {
    const std::scoped_lock queue(_queueLock);
    batch.insert(batch.end(), std::make_move_iterator(_commandsQueue.begin()),
                 std::make_move_iterator(_commandsQueue.end()));
    // What waits is kept to the least that gives the same save, however long the disk stays full: a refill makes
    // everything before it moot, and a record's last statement all those before it.
    std::vector<Job> kept;
    std::set<std::pair<const Table*, std::string>> written;
    for (auto job = batch.rbegin(); job != batch.rend(); ++job) {
        if (const auto* command = std::get_if<Command>(&*job)) {
            if (auto record = RecordOf(*command); record && !written.insert(std::move(*record)).second) continue;
            kept.push_back(std::move(*job));
        } else {
            kept.push_back(std::move(*job));
            break;
        }
    }
    _commandsQueue.assign(std::make_move_iterator(kept.rbegin()), std::make_move_iterator(kept.rend()));
}

std::optional<std::pair<const SqliteDataContainer::Table*, std::string>>
SqliteDataContainer::RecordOf(const Command& command) const {
    for (const Table& table : _tables) {
        if (command.Sql.data() == table.saveSql.data()) return {{&table, command.Params.at(table.keyIndex)}};
        if (command.Sql.data() == table.deleteSql.data()) return {{&table, command.Params.at(0)}};
    }
    return std::nullopt;
}

SqliteDataContainer::Outcome SqliteDataContainer::RunTogether(const std::vector<Job>& batch) {
    // One commit for the batch: with a commit for each statement, a busy game queues faster than the disk takes it.
    try {
        _sqlManager.Execute("BEGIN IMMEDIATE");
        for (const Job& job : batch) {
            if (const auto* command = std::get_if<Command>(&job))
                Run(*command);
            else
                RunNested(std::get<Transaction>(job));
            // Some errors make SQLite give the whole transaction up.
            if (!_sqlManager.InTransaction()) throw DatabaseError("the transaction was rolled back");
        }
        _sqlManager.Execute("COMMIT");
        if (std::exchange(_waitingForRoom, false))
            spdlog::info("[SqliteDataContainer] The disk has room again: the changes that waited are saved");
        return Outcome::Done;
    } catch (const DatabaseError& error) {
        _sqlManager.RollBack();
        if (error.IsWantOfRoom()) {
            if (!std::exchange(_waitingForRoom, true))
                spdlog::error("[SqliteDataContainer] The disk has no room: changes wait until it has : {}",
                              error.what());
            return Outcome::NoRoom;
        }
        spdlog::error("[SqliteDataContainer] A batch of {} failed, so its statements run one by one : {}", batch.size(),
                      error.what());
        return Outcome::Failed;
    }
}

void SqliteDataContainer::Run(const Command& command) {
    try {
        _sqlManager.Execute(command.Sql, command.Params);
    } catch (const DatabaseError& error) {
        if (error.IsWantOfRoom() && _sqlManager.InTransaction()) throw;
        spdlog::error("[SqliteDataContainer] Skipped {} : {}", command.Sql, error.what());
    }
}

void SqliteDataContainer::RunNested(const Transaction& transaction) {
    _sqlManager.Execute("SAVEPOINT replacement");
    try {
        for (const Command& command : transaction) _sqlManager.Execute(command.Sql, command.Params);
    } catch (const DatabaseError& error) {
        if (error.IsWantOfRoom()) throw;
        spdlog::error("[SqliteDataContainer] The saved state could not be replaced : {}", error.what());
        _sqlManager.Execute("ROLLBACK TO replacement");
    }
    _sqlManager.Execute("RELEASE replacement");
}

void SqliteDataContainer::Run(const Transaction& transaction) {
    try {
        _sqlManager.Execute("BEGIN IMMEDIATE");
        for (const Command& command : transaction) _sqlManager.Execute(command.Sql, command.Params);
        _sqlManager.Execute("COMMIT");
    } catch (const DatabaseError& error) {
        _sqlManager.RollBack();
        spdlog::error("[SqliteDataContainer] The saved state could not be replaced : {}", error.what());
    }
}

} // namespace Vorsa
