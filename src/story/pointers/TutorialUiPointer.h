#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Vorsa {

class Group;

/// The bouncing arrow of the interface. It points down at its own place; turn its parent for another direction.
class TutorialUiPointer : public Component {
public:
    /// Switches it on and fades it in.
    void SetupPointer();
    void RemovePointer() { GetNode().SetActive(false); }

private:
    void Animate();

    Ref<Group> _canvasGroup;
    Ref<Node> _arrow;
    Tween _tweener;
    BOOST_DESCRIBE_CLASS(TutorialUiPointer, (Component), (), (), (_canvasGroup, _arrow))
};

} // namespace Vorsa
