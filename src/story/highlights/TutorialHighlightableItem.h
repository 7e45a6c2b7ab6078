#pragma once

#include "engine/scene/Component.h"
#include "story/tutorial/TutorNameId.h"
#include "story/tutorial/TutorialHighlightType.h"

namespace Vorsa {

class Template;
class TutorialHighlightableItemsHandler;
class TutorialUiPointer;

/// Marks an interface item as one that a step can point at.
class TutorialHighlightableItem : public Component {
public:
    TutorialHighlightType HighlightType() const { return _highlightType; }
    /// Shows a copy of the `TutorialUiPointer` template after a moment, until that step is finished.
    void SetupPointer(TUTOR_NAME_ID id, const Template& pointer);
    /// Whether it points for a step that is not finished, or is about to.
    bool Points() const { return _listeningID != TUTOR_NAME_ID::Null; }

private:
    void OnCreated() override;
    void OnStart() override;
    void OnDestroyed() override;
    void RemovePointer();

    TutorialHighlightType _highlightType = TutorialHighlightType::NONE;
    Ref<Node> _parent;

    TUTOR_NAME_ID _listeningID = TUTOR_NAME_ID::Null;
    Ref<TutorialUiPointer> _executablePointer;
    Ref<TutorialHighlightableItemsHandler> _handler;
    BOOST_DESCRIBE_CLASS(TutorialHighlightableItem, (Component), (), (), (_highlightType, _parent))
};

} // namespace Vorsa
