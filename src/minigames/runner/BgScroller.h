#pragma once

#include "engine/content/Template.h"
#include "engine/scene/Component.h"

namespace Vorsa {

/// Makes the track endless: two panels leap-frog past the camera, and each gets new platforms when it moves.
class BgScroller : public Component {
    void OnLoaded() override;
    void OnStart() override;
    void OnFixedStep() override;

    /// Moves one panel past the other; the direction is 1 or -1.
    void Leap(bool firstPanel, float direction);
    void GeneratePlatforms(Node& spawn, int templateIndex);

    Ref<Node> _background1;
    Ref<Node> _background2;
    Ref<Node> _spawn1;
    Ref<Node> _spawn2;
    /// The first is the safe start, and is never drawn again.
    std::vector<Template> _platformTemplates;
    float _width = 96;

    /// Whether the first panel is the one behind.
    bool _whichone = true;
    /// The camera's x at which the panel behind leaps forward.
    float _currWidth = 0;
    BOOST_DESCRIBE_CLASS(BgScroller, (Component), (), (),
                         (_background1, _background2, _spawn1, _spawn2, _platformTemplates, _width))
};

} // namespace Vorsa
