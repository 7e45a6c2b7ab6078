#pragma once

#include "core/data/RecordSet.h"

namespace Vorsa {

/// The data store's back end. Writes return at once and happen later, in the order they were asked for.
class IDataContainer {
public:
    virtual ~IDataContainer() = default;

    /// Writes the record as it is now, replacing the row with its key.
    virtual void Save(const RecordType& type, const Record& record) = 0;
    virtual void Delete(const RecordType& type, const Record& record) = 0;
    /// Every row of the type's table, read now.
    virtual Records GetData(const RecordType& type) = 0;
    /// Drops the pending writes, empties every table and writes `refill`: all of that, or after a crash none of it.
    virtual void Clear(const SavedData& refill) = 0;
    /// The writes asked for between the two calls reach the file in one transaction: after a crash, all or none of
    /// them. Batches may nest; the outermost one counts.
    virtual void BeginBatch() = 0;
    virtual void EndBatch() = 0;
    /// Writes everything pending. What is asked for afterwards is never written.
    virtual void OnShutdown() = 0;
    /// Writes everything pending before it returns, also what an open batch holds so far.
    virtual void OnPause() = 0;
};

} // namespace Vorsa
