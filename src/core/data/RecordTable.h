#pragma once

#include "core/data/RecordSet.h"
#include "core/util/TextMap.h"

#include <cstdint>
#include <map>

namespace Vorsa {

/// The records of one type in memory, by key. They are listed in the order their keys were added, except that a new
/// key takes the place of the one deleted last.
class RecordTable {
public:
    explicit RecordTable(const RecordType& type) : _type(&type) {}

    const RecordType& Type() const { return *_type; }

    std::shared_ptr<Record> Find(int64_t key) const;
    std::shared_ptr<Record> Find(std::string_view key) const;
    Records All() const;

    /// Gives a record whose `int` key is still 0 the largest key plus one.
    void AssignKey(Record& record) const;
    /// Replaces the record with the same key, if there is one.
    void Put(std::shared_ptr<Record> record);
    /// Removes the record with the same key, if there is one.
    void Remove(const Record& record);

private:
    template <class Action> void WithIndex(const Record& record, Action action);

    const RecordType* _type;
    Records _slots;
    std::vector<size_t> _freeSlots;
    std::map<int64_t, size_t> _slotByNumber;
    TextMap<size_t> _slotByText;
};

} // namespace Vorsa
