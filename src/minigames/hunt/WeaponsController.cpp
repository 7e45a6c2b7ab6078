/*
 * Sets every weapon node active or inactive by asking WantedUtils about its index, counted from
 * zero.
 */
#include "minigames/hunt/WeaponsController.h"

#include "minigames/hunt/WantedUtils.h"

namespace Vorsa {

void WeaponsController::OnEnabled() {
    int number = 0;
    for (const auto& weapon : _weaponUpgrades) weapon->SetActive(WantedUtils::HasWeapon(number++));
}

} // namespace Vorsa
