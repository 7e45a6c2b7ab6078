/*
 * Looks up pictures by number, with a fallback for numbers outside the lists, and draws names.
 */
#include "minigames/hunt/WantedSetup.h"

#include "engine/scene/Random.h"

namespace Vorsa {

Picture WantedPersonsViewSetup::GetFaceSprite(WantedPersonViewType viewType) const {
    // A negative value becomes a huge index, so the one comparison catches both ends.
    const auto index = static_cast<size_t>(viewType);
    return _faces.at(index < _faces.size() ? index : 0);
}

const std::string& WantedPersonsViewSetup::GetRandomNameKey() const { return Random::Pick(_nameKeys); }

Picture WeaponSetup::TryGetWeaponView(int weaponNumber) const {
    const auto index = static_cast<size_t>(weaponNumber);
    return index < _weaponImage.size() ? _weaponImage[index] : Picture();
}

} // namespace Vorsa
