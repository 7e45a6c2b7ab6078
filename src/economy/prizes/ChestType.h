#pragma once

#include <boost/describe/enum.hpp>

namespace Vorsa {

/// The kinds of chest. The names are part of stored names.
enum class ChestType { NONE, BRONZE, GOLD, PLATINUM };
BOOST_DESCRIBE_ENUM(ChestType, NONE, BRONZE, GOLD, PLATINUM)

inline constexpr ChestType AllChestTypes[] = {ChestType::BRONZE, ChestType::GOLD, ChestType::PLATINUM};

} // namespace Vorsa
