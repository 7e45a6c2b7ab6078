#pragma once

#include <string>
#include <typeinfo>

namespace Vorsa {

/// A class's name without its namespace: "GetPrizeDialog".
std::string TypeName(const std::type_info& type);

} // namespace Vorsa
