#pragma once

#include "engine/scene/Component.h"

namespace Vorsa {

/// Shows the weapons that the player has collected, whenever it comes into view.
class WeaponsController : public Component {
    void OnEnabled() override;

    /// By weapon number.
    std::vector<Ref<Node>> _weaponUpgrades;
    BOOST_DESCRIBE_CLASS(WeaponsController, (Component), (), (), (_weaponUpgrades))
};

} // namespace Vorsa
