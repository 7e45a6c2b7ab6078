#pragma once

#include "engine/content/Template.h"
#include "engine/scene/Component.h"

namespace Vorsa {

/// Puts the house advert on screen whenever the service begins to show one. The spots take turns.
class HouseAdvertPresenter : public Component {
    void OnLateFrame() override;

    /// Each has a `HouseAdvertView` on its root.
    std::vector<Template> _spots;
    size_t _shownCount = 0;
    Ref<Node> _advert;

    BOOST_DESCRIBE_CLASS(HouseAdvertPresenter, (Component), (), (), (_spots))
};

} // namespace Vorsa
