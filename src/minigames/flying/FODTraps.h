#pragma once

#include "engine/scene/Component.h"

namespace Vorsa {

/// An obstacle in the shaft. Each kind draws a new place or motion whenever it is switched on.
class FODTrap : public Component {
public:
    /// Holds or resumes the tweens of its node and of all below it.
    void SetPaused(bool paused);

    BOOST_DESCRIBE_CLASS(FODTrap, (Component), (), (), ())
};

class FODStaticPlatformTrap : public FODTrap {
    void OnEnabled() override;
};

/// Travels to and fro between its own place and one seven units to the left.
class FODMovingPlatformTrap : public FODTrap {
    void OnCreated() override { _startPosition = GetNode().Position(); }
    void OnEnabled() override;

    glm::vec2 _startPosition{0};
};

/// Two platforms that part and close.
class FODTwoMovingPlatformsTrap : public FODTrap {
    void OnCreated() override;
    void OnEnabled() override;

    Ref<Node> _leftPlatform;
    Ref<Node> _rightPlatform;
    glm::vec2 _leftPlatformStartPosition{0};
    glm::vec2 _rightPlatformStartPosition{0};

    BOOST_DESCRIBE_CLASS(FODTwoMovingPlatformsTrap, (FODTrap), (), (), (_leftPlatform, _rightPlatform))
};

/// A train that crosses the shaft once.
class FODTrainTrapView : public FODTrap {
    void OnEnabled() override;

    Ref<Node> _trainTransform;

    BOOST_DESCRIBE_CLASS(FODTrainTrapView, (FODTrap), (), (), (_trainTransform))
};

/// Swings a net in from one side.
class FODCatcher : public FODTrap {
public:
    /// Sags under the bag and makes off with it.
    void OnBagCaught();

private:
    void OnCreated() override { _startPosition = GetNode().Position(); }
    void OnEnabled() override;
    float Side() const { return _right ? 1 : -1; }

    bool _right = true;
    glm::vec2 _startPosition{0};

    BOOST_DESCRIBE_CLASS(FODCatcher, (FODTrap), (), (), (_right))
};

} // namespace Vorsa
