#pragma once

#include "engine/content/Template.h"
#include "story/highlights/TutorialInteractionMask.h"

namespace Vorsa {

/// Makes masks for a canvas that cannot use the tutorial's own.
class TutorialInteractionMaskCreator : public Component {
public:
    void CreateMask(const TutorialInteractionMaskData& data) const {
        _mask.Instantiate<TutorialInteractionMask>(_parent.Get()).SetupInteractionMask(data);
    }

private:
    Template _mask;
    Ref<Node> _parent;
    BOOST_DESCRIBE_CLASS(TutorialInteractionMaskCreator, (Component), (), (), (_mask, _parent))
};

} // namespace Vorsa
