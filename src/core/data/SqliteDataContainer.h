#pragma once

#include "core/data/IDataContainer.h"
#include "core/data/SqlManager.h"

#include <condition_variable>
#include <mutex>
#include <optional>
#include <span>
#include <thread>
#include <variant>

namespace Vorsa {

/// Keeps each record type in a table of one SQLite file. The caller only queues statements; a writer thread runs
/// them ten times a second, each batch in one transaction. What is queued together (a batch of the caller's, or a
/// refill) is written whole or not at all. When a batch fails for want of room on the disk, it waits, and is tried
/// again, until there is room. When it fails otherwise, nothing of it is written: it is tried again whole at the next
/// rounds, and after those, or at a pause, each group on its own, and a group that still fails is logged and given up.
class SqliteDataContainer final : public IDataContainer {
public:
    /// Creates or completes the tables and starts the writer. Throws `DatabaseError` for a file that cannot be used:
    /// a damaged one, one that holds some of the tables but not all, and one that holds other tables but none of
    /// these. A file refused is left as it is.
    SqliteDataContainer(const std::filesystem::path& file, const RecordTypes& types);
    ~SqliteDataContainer() override;

    void Save(const RecordType& type, const Record& record) override;
    void Delete(const RecordType& type, const Record& record) override;
    Records GetData(const RecordType& type) override;
    void Clear(const SavedData& refill) override;
    void BeginBatch() override { ++_batchDepth; }
    void EndBatch() override;
    void OnShutdown() override;
    void OnPause() override;

private:
    /// The statements of one table.
    struct Table {
        const RecordType* type;
        std::string saveSql;
        std::string deleteSql;
        std::string clearSql;
        /// Where the key stands among the parameters of `saveSql`.
        size_t keyIndex;
    };
    struct Command {
        std::vector<std::string> Params;
        std::string_view Sql;
    };
    /// Statements that are written whole or not at all.
    struct Group {
        std::vector<Command> commands;
    };
    /// Empties every table and writes what is to stay: everything queued before it is moot.
    struct Refill {
        std::vector<Command> commands;
    };
    using Job = std::variant<Command, Group, Refill>;

    static size_t Statements(std::span<const Job> jobs);
    const Table& TableOf(const RecordType& type) const;
    Command SaveCommand(const RecordType& type, const Record& record) const;
    void Enqueue(Command command);
    /// Moves the open batch into the queue, as one job.
    void HandOver();

    /// The writer thread.
    void ExecuteCommands();
    /// With `now`, a batch that fails is tried group by group at once. The caller holds the execution lock.
    void RunQueue(bool now);
    enum class Outcome { Done, Failed, NoRoom };
    /// Runs the jobs in one transaction; when that fails, nothing is changed. With `last`, a failure gives them up.
    Outcome RunTogether(std::span<const Job> jobs, bool last);
    /// Runs each job in a transaction of its own, giving up those that fail. The caller holds the execution lock.
    void RunAlone(std::vector<Job> batch);
    /// Puts the batch back before what was queued meanwhile. The caller holds the execution lock.
    void PutBack(std::vector<Job> batch);
    /// Puts the batch back for want of room, kept to the least that gives the same save. The caller holds the
    /// execution lock.
    void Wait(std::vector<Job> batch);
    /// The table and key of the record that a saving or deleting statement writes.
    std::optional<std::pair<const Table*, std::string>> RecordOf(const Command& command) const;

    SqlManager _sqlManager;
    std::vector<Table> _tables;

    /// Held while statements run. Whoever needs both locks takes this one first.
    std::mutex _executionLock;
    /// Guards the queue and `_destroying`.
    std::mutex _queueLock;
    std::vector<Job> _commandsQueue;
    bool _destroying = false;
    /// Since a batch found no room on the disk. Only the writer's side touches it, under the execution lock.
    bool _waitingForRoom = false;
    /// The rounds in a row in which the batch failed otherwise; under the execution lock.
    int _failedRounds = 0;
    /// The open batch, which the caller's thread alone touches; it joins the queue whole. A refill asked for within
    /// it takes the place of what the batch held and of the queue, when the batch ends.
    int _batchDepth = 0;
    std::vector<Command> _batch;
    std::optional<std::vector<Command>> _batchRefill;
    std::condition_variable _shutdown;
    std::thread _thread;
};

} // namespace Vorsa
