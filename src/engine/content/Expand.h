#pragma once

#include "engine/content/Value.h"

namespace Vorsa {

/// A node with every `from`, `with` and `params` in it and below it worked in.
Value ExpandTemplates(const Value& node);

} // namespace Vorsa
