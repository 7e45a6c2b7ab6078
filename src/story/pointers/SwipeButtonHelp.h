#pragma once

#include "engine/scene/Component.h"

namespace Vorsa {

class Image;
class TutorialView;

/// The ghost of a swipe button's knob: the hand of the hint bubble drags it along, until a floor is bought.
class SwipeButtonHelp : public Component {
public:
    void EnableHelp();

private:
    void OnCreated() override;
    void OnFrame() override;
    void OnRobberyPurchased();

    Ref<Image> _spriteRenderer;
    Ref<Node> _tutorialHelpObject;
    /// Empty while the help is off.
    Ref<TutorialView> _tutorialView;
    bool _needToBack = false;
    BOOST_DESCRIBE_CLASS(SwipeButtonHelp, (Component), (), (), (_spriteRenderer))
};

} // namespace Vorsa
