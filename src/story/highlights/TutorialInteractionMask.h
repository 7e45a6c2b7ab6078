#pragma once

#include "engine/scene/Component.h"
#include "story/highlights/TutorialInteractionMaskData.h"

namespace Vorsa {

class Image;

/// Swallows every touch for a while and then lets through only those on one item, until a step is finished.
class TutorialInteractionMask : public Component {
public:
    void SetupInteractionMask(const TutorialInteractionMaskData& data);
    void DisableMask();

private:
    void OnCreated() override;
    void SetupPosition();

    /// The hole; its children dim and block everything around it.
    Ref<Node> _intractionMaskTransform;
    Ref<Image> _intractionMaskImage;
    TutorialInteractionMaskData _currentData;
    BOOST_DESCRIBE_CLASS(TutorialInteractionMask, (Component), (), (), (_intractionMaskTransform, _intractionMaskImage))
};

} // namespace Vorsa
