#pragma once

#include "engine/scene/Component.h"

namespace Vorsa {

/// A hand on a button that taps it over and over, once it is asked to.
class TutorialArrow : public Component {
public:
    void SetupClickHand();
    void DisableClickHand();
    bool IsClicking() const { return arrow_object->IsActive(); }

private:
    /// The hand; its `Animator` holds the tapping.
    Ref<Node> arrow_object;
    BOOST_DESCRIBE_CLASS(TutorialArrow, (Component), (), (), (arrow_object))
};

} // namespace Vorsa
