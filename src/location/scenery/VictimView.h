#pragma once

#include "engine/scene/Component.h"

namespace Vorsa {

class RobberyController;

/// The figure behind a floor's counter: its hands are up for as long as any robber stands before it.
class VictimView : public Component {
    void OnCreated() override;
    void OnHoldUpChanged(bool started);

    Ref<RobberyController> _floor;
    std::string _calmClip = "idle_left";
    std::string _scaredClip = "scared_left";
    int _robbersPresent = 0;

    BOOST_DESCRIBE_CLASS(VictimView, (Component), (), (), (_floor, _calmClip, _scaredClip))
};

} // namespace Vorsa
