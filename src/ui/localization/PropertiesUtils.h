#pragma once

#include "core/util/TextMap.h"

namespace Vorsa {

using TextTable = TextMap<std::string>;

namespace PropertiesUtils {

/// Adds the entries of one properties file to the table, as UTF-8.
///
/// The file is UTF-8, or UTF-16 or UTF-32 with a byte-order mark. It has one `key=value`, `key:value` or `key value`
/// to a line, comments that start with `#` or `!`, the escapes \b \f \n \r \t \uXXXX, and lines that go on after a
/// closing backslash. Throws `std::runtime_error` at a bad \u or a key that the table already has; the entries before
/// it stay.
void Load(TextTable& table, std::string_view bytes);

} // namespace PropertiesUtils
} // namespace Vorsa
