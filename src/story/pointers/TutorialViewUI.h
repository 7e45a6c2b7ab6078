#pragma once

#include "engine/scene/Component.h"

namespace Vorsa {

/// A hand on the interface that presses and lifts in turn, from `SetupClickHand` until its node is switched off.
class TutorialViewUI : public Component {
public:
    void SetupClickHand();

private:
    void OnFrame() override;
    void ShowHand(bool pressed);

    Ref<Node> _handParent;
    Ref<Node> _handUp;
    Ref<Node> _handDown;
    float _clickInterval = 0.5f;

    bool _clicking = false;
    bool _clickedNow = false;
    float _clickTimer = 0;
    BOOST_DESCRIBE_CLASS(TutorialViewUI, (Component), (), (), (_handParent, _handUp, _handDown, _clickInterval))
};

} // namespace Vorsa
