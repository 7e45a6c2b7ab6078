#include "core/data/SqliteDataContainer.h"

#include "core/data/RecordType.h"
#include "core/text/NumberText.h"

#include <spdlog/spdlog.h>

#include <numeric>
#include <set>
#include <span>
#include <utility>

namespace Vorsa {

namespace {

constexpr std::chrono::milliseconds WriterInterval{100};
/// The writer's rounds, a second, in which a batch that fails is tried again whole before its groups are tried alone.
constexpr int FailedRounds = 10;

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

size_t SqliteDataContainer::Statements(std::span<const Job> jobs) {
    return std::accumulate(jobs.begin(), jobs.end(), size_t{0}, [](size_t sum, const Job& job) {
        return sum + std::visit(
                         []<class Work>(const Work& work) {
                             if constexpr (std::is_same_v<Work, Command>)
                                 return size_t{1};
                             else
                                 return work.commands.size();
                         },
                         job);
    });
}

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
    const std::scoped_lock queue(_queueLock);
    _commandsQueue.clear();
    _commandsQueue.emplace_back(Refill{std::move(commands)});
}

void SqliteDataContainer::EndBatch() {
    if (--_batchDepth == 0) HandOver();
}

void SqliteDataContainer::HandOver() {
    // The writer takes the whole queue into one transaction, so a batch that joins it as one job is written whole.
    const std::scoped_lock queue(_queueLock);
    if (_batchRefill) {
        _batchRefill->insert(_batchRefill->end(), std::make_move_iterator(_batch.begin()),
                             std::make_move_iterator(_batch.end()));
        _commandsQueue.clear();
        _commandsQueue.emplace_back(Refill{*std::exchange(_batchRefill, std::nullopt)});
    } else if (_batch.size() == 1) {
        _commandsQueue.emplace_back(std::move(_batch.front()));
    } else if (!_batch.empty()) {
        _commandsQueue.emplace_back(Group{std::move(_batch)});
    }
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
                      Statements(_commandsQueue));
}

void SqliteDataContainer::OnPause() {
    // A pause writes everything, also what an open batch holds so far; the rest of the batch joins the queue later.
    HandOver();
    // Taken even for an empty queue: the writer may be in the middle of its batch.
    const std::scoped_lock executing(_executionLock);
    RunQueue(true);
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
        RunQueue(false);
    }
}

void SqliteDataContainer::RunQueue(bool now) {
    std::vector<Job> batch;
    {
        const std::scoped_lock queue(_queueLock);
        batch.swap(_commandsQueue);
    }
    if (batch.empty()) return;
    switch (RunTogether(batch, false)) {
    case Outcome::Done:
        if (std::exchange(_failedRounds, 0) > 0)
            spdlog::info("[SqliteDataContainer] The batch that failed is saved whole now");
        return;
    case Outcome::NoRoom: Wait(std::move(batch)); return;
    case Outcome::Failed:
        // Most failures pass (a lock held by another program, memory); one that stays is a single group's, which must
        // not hold back the others for ever.
        if (!now && ++_failedRounds < FailedRounds) {
            PutBack(std::move(batch));
            return;
        }
        _failedRounds = 0;
        RunAlone(std::move(batch));
        return;
    }
}

void SqliteDataContainer::RunAlone(std::vector<Job> batch) {
    for (auto job = batch.begin(); job != batch.end(); ++job) {
        switch (RunTogether({&*job, 1}, true)) {
        case Outcome::Done:
        case Outcome::Failed: continue;
        case Outcome::NoRoom: Wait({std::make_move_iterator(job), std::make_move_iterator(batch.end())}); return;
        }
    }
}

void SqliteDataContainer::PutBack(std::vector<Job> batch) {
    const std::scoped_lock queue(_queueLock);
    _commandsQueue.insert(_commandsQueue.begin(), std::make_move_iterator(batch.begin()),
                          std::make_move_iterator(batch.end()));
}

void SqliteDataContainer::Wait(std::vector<Job> batch) {
    const std::scoped_lock queue(_queueLock);
    batch.insert(batch.end(), std::make_move_iterator(_commandsQueue.begin()),
                 std::make_move_iterator(_commandsQueue.end()));
    // What waits is kept to the least that gives the same save, however long the disk stays full: a refill makes
    // everything before it moot, and a record's last statement all those before it. All of it is written in one
    // transaction, so what is left of the groups becomes one group.
    std::vector<Command> kept;
    std::optional<Refill> refill;
    std::set<std::pair<const Table*, std::string>> written;
    const auto keep = [&](Command& command) {
        if (auto record = RecordOf(command); !record || written.insert(std::move(*record)).second)
            kept.push_back(std::move(command));
    };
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
    std::ranges::reverse(kept);
    if (!kept.empty()) _commandsQueue.emplace_back(Group{std::move(kept)});
}

std::optional<std::pair<const SqliteDataContainer::Table*, std::string>>
SqliteDataContainer::RecordOf(const Command& command) const {
    for (const Table& table : _tables) {
        if (command.Sql.data() == table.saveSql.data()) return {{&table, command.Params.at(table.keyIndex)}};
        if (command.Sql.data() == table.deleteSql.data()) return {{&table, command.Params.at(0)}};
    }
    return std::nullopt;
}

SqliteDataContainer::Outcome SqliteDataContainer::RunTogether(std::span<const Job> jobs, bool last) {
    // One commit for the batch: with a commit for each statement, a busy game queues faster than the disk takes it.
    size_t statements = 0;
    try {
        _sqlManager.Execute("BEGIN IMMEDIATE");
        const auto run = [&](const Command& command) {
            _sqlManager.Execute(command.Sql, command.Params);
            ++statements;
        };
        for (const Job& job : jobs) {
            std::visit(
                [&]<class Work>(const Work& work) {
                    if constexpr (std::is_same_v<Work, Command>)
                        run(work);
                    else
                        std::ranges::for_each(work.commands, run);
                },
                job);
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
        const size_t size = Statements(jobs);
        if (last)
            spdlog::error("[SqliteDataContainer] {} changes that belong together failed at change {}, so none of them "
                          "is saved, and they are given up : {}",
                          size, statements + 1, error.what());
        else if (_failedRounds == 0)
            spdlog::error("[SqliteDataContainer] A batch of {} changes failed at change {}, so none of it is saved; it "
                          "is tried again : {}",
                          size, statements + 1, error.what());
        return Outcome::Failed;
    }
}

} // namespace Vorsa
