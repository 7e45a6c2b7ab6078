#pragma once

#include "engine/math/Color.h"

namespace Vorsa {

/// Red for what the player cannot pay; else the discount's colour while one runs; else the label's own.
Color PriceColor(bool affordable, Color normal, double discountMult = 1);

} // namespace Vorsa
