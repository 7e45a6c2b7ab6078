#pragma once

#include "engine/scene/Component.h"
#include "story/pointers/PointerTools.h"
#include "story/tutorial/TutorNameId.h"

#include <string>

namespace Vorsa {

class TutorialUiPointer;

/// Points at a feature from the end of a step until a message says that the player has used it, and then never again.
class TutorialIndependentPointer : public Component {
    void OnStart() override;
    void TryEnable();
    void RemoveCallback();

    TUTOR_NAME_ID _startTrigger = TUTOR_NAME_ID::Null;
    INDEPENDENT_POINTER_ID _pointerID = INDEPENDENT_POINTER_ID::None;
    /// The key of that message.
    std::string _completitionID;
    Ref<Node> _parent;

    Ref<TutorialUiPointer> _executablePointer;
    bool _isDisplayed = false;
    BOOST_DESCRIBE_CLASS(TutorialIndependentPointer, (Component), (), (),
                         (_startTrigger, _pointerID, _completitionID, _parent))
};

} // namespace Vorsa
