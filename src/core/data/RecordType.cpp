/*
 * Builds the description of a record type and locates its key among the fields.
 */
#include "core/data/RecordType.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Vorsa {

RecordType::RecordType(const std::type_info& type, std::string_view fullName, std::string_view key,
                       std::vector<RecordField> fields, Factory create)
    : _type(type), _fullName(fullName), _fields(std::move(fields)),
      _keyIndex(static_cast<size_t>(std::ranges::find(_fields, key, &RecordField::name) - _fields.begin())),
      _create(create) {
    // The search yields the end of the list when no field has the key's name, and the index then
    // equals the size.
    if (_keyIndex == _fields.size())
        throw std::logic_error(fmt::format("The record type {} has no field {} to be its key", fullName, key));
}

} // namespace Vorsa
