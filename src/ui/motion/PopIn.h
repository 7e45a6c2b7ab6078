#pragma once

#include "engine/render/Visual.h"

namespace Vorsa {

/// Lets its node and all below it grow and fade into view each time it is switched on. Only the drawing changes: the
/// nodes are in their places from the first frame.
class PopIn : public Visual {
public:
    bool Modify(DrawState& state) const override;

private:
    void OnEnabled() override;

    float _duration = 0.24f;
    float _startScale = 0.75f;
    double _startTime = 0;
    BOOST_DESCRIBE_CLASS(PopIn, (Visual), (), (), (_duration, _startScale))
};

} // namespace Vorsa
