/*
 * Holds one type's records in a vector of slots and finds them through an index from key to slot.
 * WithIndex picks the text or the number index by the key's kind, so Put and Remove share one path
 * for both. Remove empties a slot instead of erasing it, which keeps the slot numbers in the index
 * valid.
 */
#include "core/data/RecordTable.h"

#include "core/data/RecordType.h"

namespace Vorsa {

/// Calls the action with the index that suits the type's key, and with the record's key.
template <class Action> void RecordTable::WithIndex(const Record& record, Action action) {
    FieldValue key = _type->Key().read(record);
    if (auto* text = std::get_if<std::string>(&key))
        action(_slotByText, std::move(*text));
    else
        action(_slotByNumber, std::get<int64_t>(key));
}

std::shared_ptr<Record> RecordTable::Find(int64_t key) const {
    const auto found = _slotByNumber.find(key);
    return found == _slotByNumber.end() ? nullptr : _slots[found->second];
}

std::shared_ptr<Record> RecordTable::Find(std::string_view key) const {
    const auto found = _slotByText.find(key);
    return found == _slotByText.end() ? nullptr : _slots[found->second];
}

Records RecordTable::All() const {
    Records records = _slots;
    // Freed slots are null and are left out of the copy; the table keeps them for reuse.
    std::erase(records, nullptr);
    return records;
}

void RecordTable::AssignKey(Record& record) const {
    const RecordField& field = _type->Key();
    // The kind is tested first because `std::get<int64_t>` would throw on a text key.
    if (field.kind != FieldKind::Int32 || std::get<int64_t>(field.read(record)) != 0) return;

    // Keys 3 and 7 give 8, and an empty table gives 1. A largest key of -1 would give 0, which
    // means unnumbered, and a sum above the `int` range would be clamped onto an existing key.
    int64_t key = _slotByNumber.empty() ? 1 : _slotByNumber.rbegin()->first + 1;
    if (key == 0 || key > std::numeric_limits<int32_t>::max()) {
        // Only a tampered save has such keys; the new record must still not replace another.
        key = 1;
        while (_slotByNumber.contains(key)) ++key;
    }
    field.write(record, key);
}

void RecordTable::Put(std::shared_ptr<Record> record) {
    WithIndex(*record, [&](auto& index, auto key) {
        // This slot is used only if the key is new; a known key keeps its own. After slots 1 and
        // then 4 were freed, the next new key takes 4.
        const size_t nextSlot = _freeSlots.empty() ? _slots.size() : _freeSlots.back();
        const auto [entry, added] = index.try_emplace(std::move(key), nextSlot);
        if (added && _freeSlots.empty())
            _slots.emplace_back();
        else if (added)
            _freeSlots.pop_back();
        _slots[entry->second] = std::move(record);
    });
}

void RecordTable::Remove(const Record& record) {
    WithIndex(record, [this](auto& index, const auto& key) {
        if (const auto entry = index.extract(key)) {
            _freeSlots.push_back(entry.mapped());
            _slots[entry.mapped()].reset();
        }
    });
}

} // namespace Vorsa
