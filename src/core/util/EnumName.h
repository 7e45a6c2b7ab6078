#pragma once

#include <boost/describe/enum_to_string.hpp>

#include <string>

namespace Vorsa {

/// The name of a described enumeration's value, or its number when it has none. Stored keys are built from it.
template <class Enum> std::string EnumName(Enum value) {
    const char* name = boost::describe::enum_to_string(value, nullptr);
    return name ? name : std::to_string(static_cast<long long>(value));
}

} // namespace Vorsa
