#pragma once

#include "engine/scene/Component.h"
#include "story/highlights/TutorialInteractionMaskData.h"

namespace Vorsa {

class Group;

/// Dims the screen around one item until a step is finished. It blocks nothing.
class TutorialBlackout : public Component {
public:
    void ShowBlackout(const TutorialInteractionMaskData& data);

private:
    void OnCreated() override;
    void SetupPosition();
    void FadeTo(float alpha, float seconds);

    /// The cut-out; its children dim everything around it.
    Ref<Node> _intractionMaskTransform;
    Ref<Group> _blackoutCanvasGroup;
    TutorialInteractionMaskData _data;
    BOOST_DESCRIBE_CLASS(TutorialBlackout, (Component), (), (), (_intractionMaskTransform, _blackoutCanvasGroup))
};

} // namespace Vorsa
