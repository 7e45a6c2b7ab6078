#pragma once

#include "core/data/Record.h"
#include "core/data/RecordSet.h"

#include <cstdint>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>

namespace Vorsa {

class IDataContainer;
class RecordTable;

/// A hashed value did not match its check sum. It has been reset, so the next read succeeds.
class CorruptValueError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// The saved state: hashed values by name and records by type. Every read is served from memory; every write changes
/// memory at once and reaches the container a little later. The game's store is `DataHelper`.
class DataStore {
public:
    DataStore();
    virtual ~DataStore();

    /// Loads every row of the given types. Throws `DatabaseError` when the file is refused, leaving it as it is.
    void Open(std::unique_ptr<IDataContainer> container, RecordTypes types);
    bool IsOpen() const { return _data != nullptr; }
    IDataContainer& Data() const { return *_data; }
    const RecordTypes& Types() const { return _types; }

    /// A name never stored reads as 0 or "". Reading, appending and `SetString` throw `CorruptValueError` when the
    /// stored value fails its check.
    int64_t GetLong(std::string_view name);
    double GetDouble(std::string_view name);
    std::string GetString(std::string_view name);
    void SetLong(std::string_view name, int64_t value);
    void SetDouble(std::string_view name, double value);
    void SetString(std::string_view name, std::string_view value);

    /// Adds to a value, keeps the sum within the bounds, and returns it.
    int64_t AppendLong(std::string_view name, int64_t amount, int64_t min = std::numeric_limits<int64_t>::min(),
                       int64_t max = std::numeric_limits<int64_t>::max());
    double AppendDouble(std::string_view name, double amount, double min = std::numeric_limits<double>::lowest(),
                        double max = std::numeric_limits<double>::max());

    /// Every record of exactly that type. They are the live objects: `Set` one to have a change written.
    template <class T> std::vector<std::shared_ptr<T>> Get() {
        Records records = All(typeid(T));
        std::vector<std::shared_ptr<T>> typed;
        typed.reserve(records.size());
        for (auto& record : records) typed.push_back(std::static_pointer_cast<T>(std::move(record)));
        return typed;
    }

    /// The record with that key (a number, an enumeration value or a text), or null.
    template <class T, class Key> std::shared_ptr<T> Get(const Key& key) const {
        if constexpr (std::is_convertible_v<Key, std::string_view>)
            return std::static_pointer_cast<T>(Find(typeid(T), std::string_view(key)));
        else
            return std::static_pointer_cast<T>(Find(typeid(T), static_cast<int64_t>(key)));
    }

    /// Stores the record under its own class, replacing the one with its key. An `int` key of 0 is numbered first.
    void Set(const std::shared_ptr<Record>& record);
    void Delete(const std::shared_ptr<Record>& record);

    /// Runs `changes`, and has all that they write reach the database in one transaction: a crash keeps all of it or
    /// none. Use it wherever one change must not be saved without another, as a payment with the claim it settles.
    void Together(const std::function<void()>& changes);

    /// Forgets every value and record.
    void Clear();
    /// Clears the store and runs `refill`, which stores what is to stay. The database gets both in one transaction,
    /// so a crash leaves the old state or the new one. If `refill` throws, the old state stays.
    void ClearAndRefill(const std::function<void()>& refill);
    /// Counts the clearings. Whatever was read under an earlier generation belongs to a game that is gone.
    int64_t Generation() const { return _generation; }

    /// Every type's records, in the order of the types; a type without records gives an empty set.
    SavedData GetData() const;
    /// Replaces the whole state, in one transaction. Throws `DatabaseError`, and keeps the old state, for data whose
    /// own rows show that others have been cut away from it.
    void ApplyData(const SavedData& data);

protected:
    /// Runs after each clearing, once the store has been refilled.
    virtual void OnReplaced() {}
    /// Runs when the rows have been loaded or applied, before anything can be written. Throws `DatabaseError` for rows
    /// that show that others have been cut away from them; such a file is left as it is.
    virtual void CheckWhole() {}

private:
    const RecordTable* FindTable(const std::type_info& type) const;
    RecordTable& TableOf(const std::type_info& type);
    Records All(const std::type_info& type);
    std::shared_ptr<Record> Find(const std::type_info& type, int64_t key) const;
    std::shared_ptr<Record> Find(const std::type_info& type, std::string_view key) const;

    template <class Row> auto ReadValue(std::string_view name);
    template <class Row, class Value> Value WriteValue(std::string_view name, Value value);
    template <class Row> void Check(const std::shared_ptr<Row>& row);

    std::unique_ptr<IDataContainer> _data;
    RecordTypes _types;
    std::vector<RecordTable> _tables;
    int64_t _generation = 0;
    bool _refilling = false;
};

} // namespace Vorsa
