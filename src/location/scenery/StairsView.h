#pragma once

#include "engine/scene/Component.h"

namespace Vorsa {

/// One storey of the City's outside stairs.
class StairsView : public Component {
public:
    /// Shows the broken flight in place of the whole one.
    void SetGap(bool isEnabled) const {
        _stair->SetActive(!isEnabled);
        _stairGap->SetActive(isEnabled);
    }
    void SetPorch(bool isEnabled) const { _stairPorch->SetActive(isEnabled); }

private:
    Ref<Node> _stair;
    Ref<Node> _stairGap;
    Ref<Node> _stairPorch;

    BOOST_DESCRIBE_CLASS(StairsView, (Component), (), (), (_stair, _stairGap, _stairPorch))
};

} // namespace Vorsa
