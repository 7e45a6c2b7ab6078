#pragma once

#include "core/data/IDataContainer.h"
#include "core/data/SqlManager.h"

#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <variant>

namespace Vorsa {

/// Keeps each record type in a table of one SQLite file. The caller only queues statements; a writer thread runs
/// them ten times a second, each batch in one transaction. A statement that fails is logged and skipped, except for
/// want of room on the disk: then the batch waits, and is tried again, until there is room.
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
    using Transaction = std::vector<Command>;
    using Job = std::variant<Command, Transaction>;

    const Table& TableOf(const RecordType& type) const;
    Command SaveCommand(const RecordType& type, const Record& record) const;
    void Enqueue(Command command);

    /// The writer thread.
    void ExecuteCommands();
    /// The caller holds the execution lock.
    void RunQueue();
    enum class Outcome { Done, Failed, NoRoom };
    /// Runs the batch in one transaction; when that fails, nothing is changed.
    Outcome RunTogether(const std::vector<Job>& batch);
    /// Puts the batch back before what was queued meanwhile. The caller holds the execution lock.
    void Wait(std::vector<Job> batch);
    /// The table and key of the record that a saving or deleting statement writes.
    std::optional<std::pair<const Table*, std::string>> RecordOf(const Command& command) const;
    /// Within a batch's transaction, want of room ends the batch; any other failure only skips the statement.
    void Run(const Command& command);
    void Run(const Transaction& transaction);
    /// Runs a transaction inside the batch's.
    void RunNested(const Transaction& transaction);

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
    /// The open batch, which the caller's thread alone touches; it joins the queue whole.
    int _batchDepth = 0;
    std::vector<Job> _batch;
    std::condition_variable _shutdown;
    std::thread _thread;
};

} // namespace Vorsa
