#pragma once

#include "engine/scene/Component.h"

namespace Vorsa {

/// Marks what stands over a screen as a dialog does without being one, such as a character's card or a comic strip:
/// while one is on, what opens by itself waits.
class ScreenCard : public Component {
public:
    static bool AnyShown();

private:
    void OnEnabled() override;
    void OnDisabled() override;
    BOOST_DESCRIBE_CLASS(ScreenCard, (Component), (), (), ())
};

} // namespace Vorsa
