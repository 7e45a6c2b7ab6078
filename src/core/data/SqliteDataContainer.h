#pragma once

#include "core/data/IDataContainer.h"
#include "core/data/SqlManager.h"

#include <condition_variable>
#include <mutex>
#include <thread>
#include <variant>

namespace Vorsa {

/// Keeps each record type in a table of one SQLite file. The caller only queues statements; a writer thread runs
/// them ten times a second, each batch in one transaction. A statement that fails is logged and skipped.
class SqliteDataContainer final : public IDataContainer {
public:
    /// Creates or completes the tables and starts the writer. Throws `DatabaseError` for a file that cannot be used.
    SqliteDataContainer(const std::filesystem::path& file, const RecordTypes& types);
    ~SqliteDataContainer() override;

    void Save(const RecordType& type, const Record& record) override;
    void Delete(const RecordType& type, const Record& record) override;
    Records GetData(const RecordType& type) override;
    void Clear(const SavedData& refill) override;
    void OnShutdown() override;
    void OnPause() override;

private:
    /// The statements of one table.
    struct Table {
        const RecordType* type;
        std::string saveSql;
        std::string deleteSql;
        std::string clearSql;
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
    /// Runs the batch in one transaction; false, with nothing changed, when that failed.
    bool RunTogether(const std::vector<Job>& batch);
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
    std::condition_variable _shutdown;
    std::thread _thread;
};

} // namespace Vorsa
