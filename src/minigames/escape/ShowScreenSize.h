#pragma once

#include "engine/scene/Component.h"

namespace Vorsa {

/// Fits the camera of its node so that the escape game keeps its width on a tall screen.
class ShowScreenSize : public Component {
    void OnCreated() override;
};

} // namespace Vorsa
