#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Random.h"

namespace Vorsa {

/// Mends the falling bag. It waits somewhere else across the shaft each time it is switched on.
class FODBonusBag : public Component {
    void OnEnabled() override { GetNode().SetPosition({Random::Range(-2.0f, 1.25f), GetNode().Position().y}); }
};

} // namespace Vorsa
