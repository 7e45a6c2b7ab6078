/*
 * Reads chest records and reports a bad item count at the place in the content that set it.
 */
#include "progression/chests/ChestsSetup.h"

#include "engine/content/Read.h"

#include <fmt/format.h>

namespace Vorsa {

void Chest::FailOnCount(std::string_view message) const {
    const char* field = ItemsCount >= AssuredSpecialManagerCount ? "ItemsCount" : "AssuredSpecialManagerCount";
    const std::string text = fmt::format("Chest: '{}' {}", field, message);
    const Value* entry = Source ? Source->Find(field) : nullptr;
    if (entry) entry->Fail(text);
    throw ContentError(text);
}

void Read(const Value& value, Chest& out, Node* origin) {
    ReadMembers(value, out, origin);
    // Borrowed, not copied: `value` must still exist when `FailOnCount` uses it.
    out.Source = &value;
}

} // namespace Vorsa
