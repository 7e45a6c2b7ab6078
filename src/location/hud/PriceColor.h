#pragma once

#include "engine/math/Color.h"

namespace Vorsa {

class Label;

/// Red for what the player cannot pay; else the discount's colour while one runs; else the normal one.
void ColorPrice(Label& label, bool affordable, Color normal, double discountMult = 1);

} // namespace Vorsa
