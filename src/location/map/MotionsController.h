#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace Vorsa {

/// Drifts clouds from side to side, each slower than the one before it.
class MotionsController : public Component {
    void OnStart() override;
    Routine Drift(Ref<Node> cloud, float slowness);

    std::vector<Ref<Node>> _clouds;
    BOOST_DESCRIBE_CLASS(MotionsController, (Component), (), (), (_clouds))
};

} // namespace Vorsa
