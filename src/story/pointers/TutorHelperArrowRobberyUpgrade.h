#pragma once

#include "engine/scene/Component.h"
#include "story/tutorial/TutorNameId.h"

#include <vector>

namespace Vorsa {

/// An arrow that is part of a scene or a dialog and shows only during certain steps, in the scene they are played in.
class TutorHelperArrowRobberyUpgrade : public Component {
    void OnFrame() override;
    bool IsDue() const;

    Ref<Node> _objectArrow;
    std::vector<TUTOR_NAME_ID> _stepForShowing;
    /// If set, the arrow shows only while this node is on.
    Ref<Node> _onlyWith;
    /// False for a pointer with a motion of its own.
    bool _hops = true;
    BOOST_DESCRIBE_CLASS(TutorHelperArrowRobberyUpgrade, (Component), (), (),
                         (_objectArrow, _stepForShowing, _onlyWith, _hops))
};

} // namespace Vorsa
