#pragma once

#include "engine/figure/Animator.h"

namespace Vorsa {

/// The hideout.
class Destination : public Component {
public:
    /// Shuts its door behind the vehicle and celebrates.
    void Welcome() { GetNode().Require<Animator>().Play("welcome"); }
};

} // namespace Vorsa
