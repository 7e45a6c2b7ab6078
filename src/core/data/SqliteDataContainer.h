#pragma once

#include "core/data/IDataContainer.h"
#include "core/data/SqlManager.h"

#include <algorithm>
#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <span>
#include <thread>
#include <variant>

namespace Vorsa {

/// Keeps each record type in a table of one SQLite file. The caller only queues statements; a writer thread runs
/// them ten times a second, each batch in one transaction, so what is queued together (a batch of the caller's, or a
/// refill) is written whole or not at all. A statement that SQLite refuses for what it is, such as one for a table
/// that has gone, is left out with a log line for its table, and the rest of its batch is written without it. When
/// SQLite refuses the batch as a whole (another program holds the file, the disk is full or fails, memory runs short),
/// nothing of it is written: it waits, kept to the least that gives the same save, and is tried again at every round
/// until it is taken. What still waits at the quit is named in the log.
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

    template <class Visit> static void ForEachCommand(std::span<const Job> jobs, Visit visit) {
        for (const Job& job : jobs) {
            std::visit(
                [&]<class Work>(const Work& work) {
                    if constexpr (std::is_same_v<Work, Command>)
                        visit(work);
                    else
                        std::ranges::for_each(work.commands, visit);
                },
                job);
        }
    }
    const Table& TableOf(const RecordType& type) const;
    Command SaveCommand(const RecordType& type, const Record& record) const;
    void Enqueue(Command command);
    /// Moves the open batch into the queue, as one job.
    void HandOver();

    /// The writer thread.
    void ExecuteCommands();
    /// Runs what is queued. The caller holds the execution lock.
    void RunQueue();
    /// Runs the jobs in one transaction, leaving out the statements that SQLite refuses for what they are. When SQLite
    /// refuses the transaction itself, nothing is changed and that refusal is returned.
    std::optional<DatabaseError> RunTogether(std::span<const Job> jobs);
    /// Runs one statement of the open transaction within a savepoint of its own, so that a refusal of the statement
    /// undoes just the statement, unless SQLite ends the whole transaction for it. Returns that refusal; throws any
    /// other.
    std::optional<DatabaseError> RunOne(const Command& command);
    /// Puts the batch back before what was queued meanwhile, kept to the least that gives the same save. The caller
    /// holds the execution lock.
    void Wait(std::vector<Job> batch, const DatabaseError& refusal);
    /// The table that a statement writes: its record's table and key for a saving or deleting one.
    const Table* TableOf(const Command& command) const;
    std::optional<std::pair<const Table*, std::string>> RecordOf(const Command& command) const;
    /// "3 changes to Robbery, 1 to HashedLong".
    std::string Describe(std::span<const Job> jobs) const;

    SqlManager _sqlManager;
    std::vector<Table> _tables;

    /// The execution lock, held while statements run, by the writer or by a pause. Whoever needs both locks takes this
    /// one first.
    std::mutex _pauseLockObject;
    /// The queue lock: guards the queue and `_destroying`.
    std::mutex _lockObject;
    std::vector<Job> _commandsQueue;
    bool _destroying = false;
    /// Why the batch waits, since SQLite refused it; only the writer's side touches it, under the execution lock.
    std::optional<std::string> _waitingFor;
    /// The statements that SQLite refused, by table; under the execution lock.
    std::map<const Table*, int64_t> _refused;
    /// The open batch, which the caller's thread alone touches; it joins the queue whole. A refill asked for within
    /// it takes the place of what the batch held and of the queue, when the batch ends.
    int _batchDepth = 0;
    std::vector<Command> _batch;
    std::optional<std::vector<Command>> _batchRefill;
    std::condition_variable _shutdown;
    std::thread _thread;
};

} // namespace Vorsa
