#pragma once

#include "engine/render/Visual.h"

namespace Vorsa {

/// Draws its node and all below it in colour under a button that is not interactable, which would grey them: a price
/// that the player cannot pay stays red on a buy button that is disabled.
class StaysInColour : public Visual {
public:
    bool Modify(DrawState& state) const override {
        state.grey = false;
        return true;
    }

    BOOST_DESCRIBE_CLASS(StaysInColour, (Visual), (), (), ())
};

} // namespace Vorsa
