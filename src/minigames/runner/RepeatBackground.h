#pragma once

#include "engine/scene/Component.h"

namespace Vorsa {

/// Keeps a strip that scrolls to the left in view: past minus its length, which is the width of its box collider, it
/// jumps right by two lengths.
class RepeatBackground : public Component {
    void OnCreated() override;
    void OnFrame() override;
    void RepositionBackground();

    float _groundHorizontalLength = 0;
};

} // namespace Vorsa
