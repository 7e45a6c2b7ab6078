/*
 * Turns records into SQL on the caller's thread and has a writer thread run it against the file. A
 * change becomes a job in `_commandsQueue`, at once or by way of `_batch` while a batch is open;
 * at each round the writer swaps the queue out and runs it in one transaction. If the transaction
 * fails, `Wait` thins the jobs and puts them back at the front. A command carries only a view of
 * its SQL, and the address of that text later tells which table and which kind of statement it is,
 * so `_tables` must stay as the constructor filled it.
 */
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
    // The field is read as a double, so it is narrowed first: 0.1f widened to a double is about
    // 0.1000000015, and the text would otherwise be made from that.
    case FieldKind::Float: return NumberText::Stored(static_cast<float>(std::get<double>(value)));
    case FieldKind::Double: return NumberText::Stored(std::get<double>(value));
    // The remaining kinds must be read as `int64_t`; `std::get` throws for any other alternative.
    default: return std::to_string(std::get<int64_t>(value));
    }
}

// For a table T with the stored fields A and B this gives INSERT OR REPLACE INTO "T" ("A","B")
// VALUES (?,?). The columns follow `Fields()` without the unstored ones, and `SaveCommand` must
// fill its parameters in that same order.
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
    // All tables are created or completed in one transaction, so a failure at a later type leaves
    // none of the earlier changes committed.
    _sqlManager.Execute("BEGIN");
    for (const RecordType* type : types) {
        _sqlManager.CreateTable(*type);
        // Spans the fields that stand before the key, which works only because `Key()` refers to
        // an element of `Fields()` itself. Unstored fields get no parameter and are not counted:
        // with one stored field, one unstored and then the key, `keyIndex` is 1.
        const std::span<const RecordField> beforeKey(type->Fields().data(), &type->Key());
        const auto stored = std::ranges::count_if(beforeKey, &RecordField::stored);
        _tables.push_back({type, SaveSql(*type),
                           fmt::format("DELETE FROM \"{}\" WHERE \"{}\" = ?", type->TableName(), type->Key().name),
                           fmt::format("DELETE FROM '{}';", type->TableName()), static_cast<size_t>(stored)});
    }
    _sqlManager.Execute("COMMIT");
    // Started last, because the writer uses `_tables` and the connection from its first round on.
    _thread = std::thread([this] { ExecuteCommands(); });
}

SqliteDataContainer::~SqliteDataContainer() { OnShutdown(); }

void SqliteDataContainer::Save(const RecordType& type, const Record& record) { Enqueue(SaveCommand(type, record)); }

void SqliteDataContainer::Delete(const RecordType& type, const Record& record) {
    Enqueue({{StoredText(type.Key(), record)}, TableOf(type).deleteSql});
}

// Reads what the file holds: a change that is still queued, or in an open batch, is not among the
// records yet. The lock keeps the read out of the middle of the writer's transaction.
Records SqliteDataContainer::GetData(const RecordType& type) {
    const std::scoped_lock executing(_pauseLockObject);
    return _sqlManager.ReadAll(type);
}

void SqliteDataContainer::Clear(const SavedData& refill) {
    // The commands are built before anything is dropped, so when `TableOf` throws for an unknown
    // type, the batch and the queue are still whole.
    std::vector<Command> commands;
    for (const Table& table : _tables) commands.push_back({{}, table.clearSql});
    for (const auto& [type, records] : refill) {
        for (const auto& record : records) commands.push_back(SaveCommand(*type, *record));
    }

    _batch.clear();
    if (_batchDepth > 0) {
        // What the batch writes after the refill is written with it.
        _batchRefill = std::move(commands);
        return;
    }
    const std::scoped_lock queue(_lockObject);
    // Jobs that the writer has already swapped out are not reached here. They run before the
    // refill, or, if they fail, `Wait` drops them because the refill comes after them.
    _commandsQueue.clear();
    _commandsQueue.emplace_back(Refill{std::move(commands)});
}

// Batches nest: only the call that brings the depth back to 0 hands the statements over. Each call
// must match an earlier `BeginBatch`.
void SqliteDataContainer::EndBatch() {
    if (--_batchDepth == 0) HandOver();
}

void SqliteDataContainer::HandOver() {
    // The writer takes the whole queue into one transaction, so a batch that joins it as one job is written whole.
    const std::scoped_lock queue(_lockObject);
    if (_batchRefill) {
        // The refill's own statements come first, since they empty the tables; what the batch
        // added after the refill has to follow them to survive.
        _batchRefill->insert(_batchRefill->end(), std::make_move_iterator(_batch.begin()),
                             std::make_move_iterator(_batch.end()));
        _commandsQueue.clear();
        _commandsQueue.emplace_back(Refill{*std::exchange(_batchRefill, std::nullopt)});
    } else if (_batch.size() == 1) {
        // A single statement is whole by itself and needs no group.
        _commandsQueue.emplace_back(std::move(_batch.front()));
    } else if (!_batch.empty()) {
        _commandsQueue.emplace_back(Group{std::move(_batch)});
    }
    // A vector that was moved from has no promised content, so it is emptied before the next batch
    // uses it.
    _batch.clear();
}

void SqliteDataContainer::OnShutdown() {
    // Makes a second call harmless, such as the destructor's after an explicit shutdown.
    if (!_thread.joinable()) return;
    {
        const std::scoped_lock queue(_lockObject);
        // Set under the lock, so that the writer cannot test the flag, miss the notification and
        // then go to sleep.
        _destroying = true;
    }
    _shutdown.notify_one();
    _thread.join();
    // The writer leaves without a last round, so what is still queued is written here, on the
    // caller's thread.
    OnPause();
    for (const auto& [table, count] : _refused)
        spdlog::error("[SqliteDataContainer] The save refused {} change{} to {} in all, which are lost", count,
                      count > 1 ? "s" : "", table->type->TableName());
    if (!_commandsQueue.empty())
        spdlog::error("[SqliteDataContainer] The save could not take {}; they end unsaved with the game : {}",
                      Describe(_commandsQueue), _waitingFor.value_or(""));
}

void SqliteDataContainer::OnPause() {
    // A pause writes everything, also what an open batch holds so far; the rest of the batch joins the queue later.
    HandOver();
    // Taken even for an empty queue: the writer may be in the middle of its batch.
    const std::scoped_lock executing(_pauseLockObject);
    RunQueue();
    // Set when `RunQueue` could not write its jobs; the checkpoint is then left out.
    if (_waitingFor) return;
    try {
        _sqlManager.Checkpoint();
    } catch (const DatabaseError& error) {
        // Only logged: the changes are already committed to the write-ahead log, and the
        // checkpoint merely moves them on.
        spdlog::error("[SqliteDataContainer] The checkpoint failed : {}", error.what());
    }
}

const SqliteDataContainer::Table& SqliteDataContainer::TableOf(const RecordType& type) const {
    // Compares addresses, so the type must be the very object that the constructor was given, not
    // an equal copy.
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
    const std::scoped_lock queue(_lockObject);
    // The writer is not woken for this; it finds the command at its next round, up to 100 ms
    // later.
    _commandsQueue.emplace_back(std::move(command));
}

void SqliteDataContainer::ExecuteCommands() {
    while (true) {
        {
            std::unique_lock queue(_lockObject);
            // Doubles as the timer of the rounds: it gives true only at shutdown, and false after
            // 100 ms, when the queue is due. The queue lock is released before the execution lock
            // is taken, which keeps the order of the two.
            if (_shutdown.wait_for(queue, WriterInterval, [this] { return _destroying; })) return;
        }
        const std::scoped_lock executing(_pauseLockObject);
        RunQueue();
    }
}

void SqliteDataContainer::RunQueue() {
    std::vector<Job> batch;
    {
        const std::scoped_lock queue(_lockObject);
        // The queue lock is held just for the swap, so callers can go on queueing while the
        // statements run.
        batch.swap(_commandsQueue);
    }
    if (batch.empty()) return;
    if (const std::optional<DatabaseError> refusal = RunTogether(batch)) {
        Wait(std::move(batch), *refusal);
        return;
    }
    if (std::exchange(_waitingFor, std::nullopt))
        spdlog::warn("[SqliteDataContainer] The save takes changes again: those that waited are saved");
}

void SqliteDataContainer::Wait(std::vector<Job> batch, const DatabaseError& refusal) {
    if (!_waitingFor)
        spdlog::error("[SqliteDataContainer] The save takes no changes now, so they wait and are tried again until it "
                      "does : {}",
                      refusal.what());
    // The log line above appears once per spell of waiting, but the reason is renewed at each
    // failed try, so that the shutdown reports the latest.
    _waitingFor = refusal.what();

    const std::scoped_lock queue(_lockObject);
    batch.insert(batch.end(), std::make_move_iterator(_commandsQueue.begin()),
                 std::make_move_iterator(_commandsQueue.end()));
    // What waits is kept to the least that gives the same save, however long it waits: a refill makes everything
    // before it moot, and a record's last statement all those before it. All of it is written in one transaction, so
    // what is left of the groups becomes one group.
    std::vector<Command> kept;
    std::optional<Refill> refill;
    std::set<std::pair<const Table*, std::string>> written;
    // Keeps a statement unless a later one for the same table and key was already met; one without
    // a record is kept regardless. Saving A, deleting B and saving A again leaves the deletion of
    // B and the second save of A.
    const auto keep = [&](Command& command) {
        if (auto record = RecordOf(command); !record || written.insert(std::move(*record)).second)
            kept.push_back(std::move(command));
    };
    // Goes from the newest job to the oldest, so the first statement met for a record is its last
    // one, and stops at the newest refill.
    for (auto job = batch.rbegin(); job != batch.rend() && !refill; ++job) {
        std::visit(
            [&]<class Work>(Work& work) {
                if constexpr (std::is_same_v<Work, Command>) {
                    keep(work);
                } else if constexpr (std::is_same_v<Work, Group>) {
                    for (auto command = work.commands.rbegin(); command != work.commands.rend(); ++command)
                        keep(*command);
                } else {
                    refill = std::move(work);
                }
            },
            *job);
    }
    _commandsQueue.clear();
    if (refill) _commandsQueue.emplace_back(std::move(*refill));
    // The statements were gathered newest first and go back into the order in which they were
    // queued.
    std::ranges::reverse(kept);
    if (!kept.empty()) _commandsQueue.emplace_back(Group{std::move(kept)});
}

const SqliteDataContainer::Table* SqliteDataContainer::TableOf(const Command& command) const {
    const auto table = std::ranges::find_if(_tables, [&](const Table& table) {
        return command.Sql.data() == table.saveSql.data() || command.Sql.data() == table.deleteSql.data() ||
               command.Sql.data() == table.clearSql.data();
    });
    return table == _tables.end() ? nullptr : &*table;
}

std::optional<std::pair<const SqliteDataContainer::Table*, std::string>>
SqliteDataContainer::RecordOf(const Command& command) const {
    const Table* table = TableOf(command);
    if (!table || command.Sql.data() == table->clearSql.data()) return std::nullopt;
    // A save holds the key at `keyIndex`, a deletion as its only parameter, so both give the same
    // pair for one record and can replace each other in `Wait`.
    return {{table, command.Params.at(command.Sql.data() == table->saveSql.data() ? table->keyIndex : 0)}};
}

std::string SqliteDataContainer::Describe(std::span<const Job> jobs) const {
    std::map<std::string_view, size_t> counts;
    ForEachCommand(jobs, [&](const Command& command) {
        const Table* table = TableOf(command);
        ++counts[table ? table->type->TableName() : std::string_view("the file")];
    });
    std::vector<std::string> parts;
    // The map sorts by table name, and only the first part spells out the word: two changes to B
    // and one to A read "1 change to A, 2 to B".
    for (const auto& [table, count] : counts) {
        parts.push_back(parts.empty() ? fmt::format("{} change{} to {}", count, count > 1 ? "s" : "", table)
                                      : fmt::format("{} to {}", count, table));
    }
    return fmt::format("{}", fmt::join(parts, ", "));
}

std::optional<DatabaseError> SqliteDataContainer::RunTogether(std::span<const Job> jobs) {
    std::vector<const Command*> commands;
    ForEachCommand(jobs, [&](const Command& command) { commands.push_back(&command); });
    // One commit for the batch: with a commit for each statement, a busy game queues faster than the disk takes it.
    std::map<const Command*, std::string> refused;
    try {
        // For some refusals SQLite ends the whole transaction, which then runs again without the refused statement.
        for (bool ended = true; ended;) {
            ended = false;
            // Asks for the write lock at once, so a file held by another program shows here and
            // not halfway through the statements.
            _sqlManager.Execute("BEGIN IMMEDIATE");
            for (const Command* command : commands) {
                if (refused.contains(command)) continue;
                if (std::optional<DatabaseError> refusal = RunOne(*command)) {
                    refused.emplace(command, refusal->what());
                    // The statements that ran before are undone too, so all are run again. Of a, b
                    // and c, where b ends the transaction, the second run takes a and c. Each
                    // repeat leaves out at least one more, so the loop ends.
                    if ((ended = !_sqlManager.InTransaction())) break;
                }
            }
        }
        _sqlManager.Execute("COMMIT");
    } catch (const DatabaseError& error) {
        _sqlManager.RollBack();
        // Refusals noted so far are dropped uncounted: the whole batch is tried again, and they
        // would be counted twice.
        return error;
    }
    for (const auto& [command, reason] : refused) {
        const Table* table = TableOf(*command);
        if (_refused[table]++ == 0)
            spdlog::error("[SqliteDataContainer] The save refuses changes to {}, which are lost : {}",
                          table ? table->type->TableName() : "the file", reason);
    }
    return std::nullopt;
}

std::optional<DatabaseError> SqliteDataContainer::RunOne(const Command& command) {
    _sqlManager.Execute("SAVEPOINT statement");
    try {
        _sqlManager.Execute(command.Sql, command.Params);
    } catch (const DatabaseError& error) {
        // Passed on to `RunTogether`, which rolls back the whole transaction.
        if (!error.IsRefusalOfTheStatement()) throw;
        // When SQLite has ended the transaction, the savepoint went with it and there is nothing
        // to roll back to.
        if (_sqlManager.InTransaction()) {
            _sqlManager.Execute("ROLLBACK TO statement");
            // ROLLBACK TO undoes the statement but leaves the savepoint open; RELEASE removes it.
            _sqlManager.Execute("RELEASE statement");
        }
        return error;
    }
    _sqlManager.Execute("RELEASE statement");
    return std::nullopt;
}

} // namespace Vorsa
