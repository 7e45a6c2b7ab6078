#pragma once

#include "app/Options.h"

namespace Vorsa {

/// The options of a phone taller than the reference: 1080 by 2340 pixels.
inline Options TallScreen() {
    Options options;
    options.engine.screenPixels = {1080, 2340};
    return options;
}

} // namespace Vorsa
