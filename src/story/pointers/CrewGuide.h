#pragma once

#include "engine/scene/Component.h"

namespace Vorsa {

/// Keeps an arrow on the next useful tap in the steps that have no pointer of their own: on the sign or the vacant
/// post that the tutorial waits for, and on the idle worker who has something to do while money is short or the chain
/// has stalled. It stands in the world of a location.
class CrewGuide : public Component {
    void OnFrame() override;

    Ref<Node> _pointer;
    /// The pointer's child that hops.
    Ref<Node> _arrow;
    BOOST_DESCRIBE_CLASS(CrewGuide, (Component), (), (), (_pointer, _arrow))
};

} // namespace Vorsa
