#pragma once

#include <memory>
#include <vector>

namespace Vorsa {

class RecordType;
struct Record;

using RecordTypes = std::vector<const RecordType*>;
using Records = std::vector<std::shared_ptr<Record>>;

/// The records of one type.
struct RecordSet {
    const RecordType* type;
    Records records;
};

/// A whole saved state, type by type.
using SavedData = std::vector<RecordSet>;

} // namespace Vorsa
