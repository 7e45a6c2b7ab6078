/*
 * Looks an offer up by type with a linear search; the first match wins, and the result refers into
 * the stored list.
 */
#include "economy/setup/OffersConfig.h"

#include "core/util/EnumName.h"

#include <algorithm>
#include <stdexcept>

namespace Vorsa {

const OfferConfiguration& OffersConfig::Get(OfferType type) const {
    const auto found = std::ranges::find(_offers, type, &OfferConfiguration::Type);
    if (found == _offers.end())
        throw std::invalid_argument("Can not get configuration with type:[" + EnumName(type) + "]");
    return *found;
}

} // namespace Vorsa
