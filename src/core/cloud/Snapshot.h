#pragma once

#include "core/data/RecordSet.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

/// The whole saved state as one text: a JSON object with a member for each record type, named by the type's full name,
/// whose value is the JSON text of an array of rows.
namespace Vorsa::Snapshot {

inline constexpr char SAVING_DATA_TIME_KEY[] = "SavingHelper_save_time";

class Error : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

std::string Write(const SavedData& data, int64_t utcTicks);

/// Type names match whatever their case. Unknown types and members of rows are passed over, and a missing member of a
/// row keeps its default. Throws `Error` for bad JSON, a value of the wrong type, a text that lacks one of the known
/// types, or one without any rows.
SavedData Read(std::string_view text, const RecordTypes& knownTypes);

} // namespace Vorsa::Snapshot
