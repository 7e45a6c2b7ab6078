#pragma once

#include "engine/math/Color.h"

#include <boost/describe/class.hpp>

namespace Vorsa {

/// The discount on upgrades and floors that an advert starts.
struct UpgradeDiscountSettings {
    /// 0.2 takes a fifth off.
    double Value = 0;
    /// Of a discounted price.
    Vorsa::Color Color;
};
BOOST_DESCRIBE_STRUCT(UpgradeDiscountSettings, (), (Value, Color))

} // namespace Vorsa
