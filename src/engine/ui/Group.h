#pragma once

#include "engine/render/Visual.h"

namespace Vorsa {

/// Fades, tints or greys its node and all below it as one, and can make them let the pointer through.
class Group : public Visual {
public:
    bool Modify(DrawState& state) const override {
        state.tint = state.tint * tint * Color().WithAlpha(alpha);
        state.grey |= grey;
        state.takesInput &= takesInput;
        return true;
    }

    float alpha = 1;
    Color tint;
    bool grey = false;
    bool takesInput = true;

    BOOST_DESCRIBE_CLASS(Group, (Visual), (alpha, tint, grey, takesInput), (), ())
};

} // namespace Vorsa
