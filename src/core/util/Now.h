#pragma once

#include "platform/Clock.h"
#include "platform/Platform.h"

namespace Vorsa {

/// The calendar clock's UTC ticks.
inline int64_t UtcNow() { return Platform::Current().Clock().UtcTicks(); }

} // namespace Vorsa
