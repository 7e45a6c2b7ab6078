#pragma once

#include "engine/scene/Component.h"

namespace Vorsa {

/// Gives every button that shows a press its sound. One lies on the context node.
class ClickSounds : public Component {
    void OnCreated() override;
};

} // namespace Vorsa
