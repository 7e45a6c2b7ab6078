#pragma once

#include <cstdint>
#include <string_view>

namespace Vorsa {

/// Pays out the money and takes the diamonds. False, with a dialog that says so, when the player is short of them.
bool TradeDiamondsForMoney(int64_t diamonds, double money, std::string_view reason);

} // namespace Vorsa
