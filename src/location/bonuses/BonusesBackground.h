#pragma once

#include "engine/render/Image.h"
#include "engine/scene/Node.h"

namespace Vorsa {

/// Switches the image on its node, and leaves what lies on that image showing.
class BonusesBackground : public Component {
public:
    void SetState(bool active) const { GetNode().Require<Image>().SetEnabled(active); }
};

} // namespace Vorsa
