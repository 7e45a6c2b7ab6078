/*
 * Keeps the saved state in memory, in one table per record type, and passes changes on to a
 * container. Named values are ordinary records too: ReadValue and WriteValue look them up by name,
 * verify or renew their hash, and store them through Set. Set numbers a new record, hands it to
 * the container and puts it in its table, so Open has to succeed first. While `_refilling` is
 * true, Set and Delete touch memory alone, and ClearAndRefill then gives the container the
 * finished state in a single call.
 */
#include "core/data/DataStore.h"

#include "core/data/HashedData.h"
#include "core/data/IDataContainer.h"
#include "core/data/RecordTable.h"
#include "core/data/RecordType.h"
#include "core/util/MathA.h"
#include "engine/math/Saturate.h"

#include <boost/core/demangle.hpp>
#include <fmt/format.h>

#include <utility>

namespace Vorsa {

DataStore::DataStore() = default;
DataStore::~DataStore() = default;

void DataStore::Open(std::unique_ptr<IDataContainer> container, RecordTypes types) {
    _types = std::move(types);
    _tables.clear();
    for (const RecordType* type : _types) {
        // This reference holds only until the next table is added, because the vector may move its
        // elements.
        RecordTable& table = _tables.emplace_back(*type);
        for (auto& record : container->GetData(*type)) table.Put(std::move(record));
    }
    CheckWhole();
    // The container is adopted last: if CheckWhole throws during a first opening, IsOpen still
    // returns false.
    _data = std::move(container);
}

template <class Row> void DataStore::Check(const std::shared_ptr<Row>& row) {
    // A default value passes whatever its hash. That is needed after Reset, which leaves an empty
    // Hash that would not match the hash of the name and "0".
    if (row->IsDefault() || row->GetHash() == row->Hash) return;
    // The message is built before Reset because it quotes the bad value and hash.
    const CorruptValueError error(fmt::format("Value for '{}' corrupted: v={}; h={}; hs={}", row->PrefName,
                                              row->GetValueText(), row->Hash, row->GetStringForHash()));
    row->Reset();
    Set(row);
    throw error;
}

template <class Row> auto DataStore::ReadValue(std::string_view name) {
    const auto row = Get<Row>(name);
    // Reading an unknown name creates no row.
    if (!row) return decltype(Row::Value){};
    Check(row);
    return row->Value;
}

template <class Row, class Value> Value DataStore::WriteValue(std::string_view name, Value value) {
    auto row = Get<Row>(name);
    if (!row) {
        row = std::make_shared<Row>();
        row->PrefName = name;
    }
    row->Value = value;
    // The hash covers name and value together, so both must be set by now: a row "Coins" holding 5
    // is hashed as "Coins5".
    row->Hash = row->GetHash();
    Set(row);
    return value;
}

int64_t DataStore::GetLong(std::string_view name) { return ReadValue<HashedLong>(name); }

double DataStore::GetDouble(std::string_view name) { return ReadValue<HashedDouble>(name); }

std::string DataStore::GetString(std::string_view name) { return ReadValue<HashedString>(name); }

void DataStore::SetLong(std::string_view name, int64_t value) { WriteValue<HashedLong>(name, value); }

void DataStore::SetDouble(std::string_view name, double value) { WriteValue<HashedDouble>(name, value); }

void DataStore::SetString(std::string_view name, std::string_view value) {
    // A corrupt old value throws before the new one is written. Check has reset the row by then,
    // so a second call goes through.
    if (const auto old = Get<HashedString>(name)) Check(old);
    WriteValue<HashedString>(name, value);
}

int64_t DataStore::AppendLong(std::string_view name, int64_t amount, int64_t min, int64_t max) {
    // GetLong verifies the old value first, and a missing one counts as 0. With 90 stored, an
    // amount of 20 and a maximum of 100, the sum 110 is stored and returned as 100.
    return WriteValue<HashedLong>(name, MathA::Clamp(SaturatingAdd(GetLong(name), amount), min, max));
}

double DataStore::AppendDouble(std::string_view name, double amount, double min, double max) {
    return WriteValue<HashedDouble>(name, MathA::Clamp(GetDouble(name) + amount, min, max));
}

void DataStore::Set(const std::shared_ptr<Record>& record) {
    const Record& stored = *record;
    // `typeid` on a reference gives the object's real class, so a HashedLong passed as a Record
    // lands in the HashedLong table.
    RecordTable& table = TableOf(typeid(stored));
    // The key must be final before the next two steps, since both the saved row and the table
    // entry go by it.
    table.AssignKey(*record);
    if (!_refilling) _data->Save(table.Type(), stored);
    table.Put(record);
}

void DataStore::Delete(const std::shared_ptr<Record>& record) {
    const Record& stored = *record;
    RecordTable& table = TableOf(typeid(stored));
    if (!_refilling) _data->Delete(table.Type(), stored);
    table.Remove(stored);
}

void DataStore::Together(const std::function<void()>& changes) {
    struct Batch {
        IDataContainer& data;
        explicit Batch(IDataContainer& container) : data(container) { data.BeginBatch(); }
        // Ending the batch in a destructor keeps the calls paired even when `changes` throws.
        // Writes made before the exception are not undone.
        ~Batch() { data.EndBatch(); }
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
    } batch(*_data);
    changes();
}

void DataStore::Clear() {
    ClearAndRefill([] {});
}

void DataStore::ClearAndRefill(const std::function<void()>& refill) {
    // A nested call would set `_refilling` back to false, and the rest of the outer refill would
    // then go to the container piecemeal.
    if (_refilling) throw std::logic_error("The data store is cleared while it is being refilled");

    // The refill starts with no tables at all; TableOf makes them again as records arrive, and
    // automatic keys start again from 1.
    auto oldTables = std::exchange(_tables, {});
    _refilling = true;
    try {
        refill();
    } catch (...) {
        _refilling = false;
        // The container has heard nothing of the refill yet, so putting the old tables back is
        // enough to match it again.
        _tables = std::move(oldTables);
        throw;
    }
    _refilling = false;

    _data->Clear(GetData());
    // The count goes up before OnReplaced, so an override already sees the new generation.
    ++_generation;
    OnReplaced();
}

SavedData DataStore::GetData() const {
    SavedData data;
    for (const RecordType* type : _types) {
        // Types are compared by address, which works because RecordType::Of keeps one object per
        // type. After a clearing, a type that the refill did not store may have no table here.
        const auto table = std::ranges::find(_tables, type, [](const RecordTable& each) { return &each.Type(); });
        data.push_back({type, table == _tables.end() ? Records() : table->All()});
    }
    return data;
}

void DataStore::ApplyData(const SavedData& data) {
    ClearAndRefill([&] {
        for (const RecordSet& set : data) {
            for (const auto& record : set.records) Set(record);
        }
        // Checking inside the refill lets a throw bring back the old tables before the container
        // is touched.
        CheckWhole();
    });
}

const RecordTable* DataStore::FindTable(const std::type_info& type) const {
    const auto table = std::ranges::find_if(_tables, [&](const RecordTable& each) { return each.Type().Is(type); });
    return table == _tables.end() ? nullptr : &*table;
}

RecordTable& DataStore::TableOf(const std::type_info& type) {
    // The offset from the start of the vector turns the const pointer into a mutable element: two
    // places past `data()` is `_tables[2]`.
    if (const RecordTable* table = FindTable(type)) return _tables[static_cast<size_t>(table - _tables.data())];

    const auto known = std::ranges::find_if(_types, [&](const RecordType* each) { return each->Is(type); });
    if (known == _types.end())
        throw std::logic_error(fmt::format("{} is not one of the database types", boost::core::demangle(type.name())));
    return _tables.emplace_back(**known);
}

// Unlike Find, which gives null for a type without a table, this adds an empty table, or throws if
// the type is not listed.
Records DataStore::All(const std::type_info& type) { return TableOf(type).All(); }

std::shared_ptr<Record> DataStore::Find(const std::type_info& type, int64_t key) const {
    const RecordTable* table = FindTable(type);
    return table ? table->Find(key) : nullptr;
}

std::shared_ptr<Record> DataStore::Find(const std::type_info& type, std::string_view key) const {
    const RecordTable* table = FindTable(type);
    return table ? table->Find(key) : nullptr;
}

} // namespace Vorsa
