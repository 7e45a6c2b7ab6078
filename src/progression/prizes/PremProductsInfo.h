#pragma once

#include "economy/packs/PremPurchaseType.h"
#include "engine/render/Picture.h"

#include <boost/describe/class.hpp>

#include <array>
#include <map>
#include <string>

namespace Vorsa {

struct PremProductInfo {
    std::string NameKey;
    Picture SmallImage;
};
BOOST_DESCRIBE_STRUCT(PremProductInfo, (), (NameKey, SmallImage))

/// How each premium pack is named and pictured when a prize presents it.
struct PremProductsInfo {
    static constexpr std::array Required{"Products"};

    const PremProductInfo& Get(PremPurchaseType type) const { return Products.at(type); }

    std::map<PremPurchaseType, PremProductInfo> Products;
};
BOOST_DESCRIBE_STRUCT(PremProductsInfo, (), (Products))

} // namespace Vorsa
