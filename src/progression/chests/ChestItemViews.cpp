/*
 * Fills in the pictures and the name of items out of a chest, from records passed in or looked up
 * by location.
 */
#include "progression/chests/ChestItemViews.h"

#include "economy/VorsaContext.h"
#include "economy/records/Manager.h"
#include "economy/setup/BonusesSetup.h"
#include "economy/setup/LocationData.h"
#include "economy/setup/LocationDataContainer.h"
#include "economy/setup/ManagersViewSetup.h"
#include "economy/setup/SettingsHolder.h"
#include "engine/render/Image.h"
#include "ui/localization/LocalizedText.h"

namespace Vorsa {

void ChestBonusSetView::Setup(const BonusSetData& set) { _fullImage->picture = set.FullImage; }

// The looks come from the manager's own location, so the same view type may be pictured
// differently elsewhere. That location must have a `ManagerViewSetup`, since it is dereferenced
// straight away.
void ManagerSetItem::Setup(const Manager& manager) {
    const LocationData& location = VorsaContext::SettingsHolder().LocationDataContainer->Get(manager.LocationType);
    const ManagersViewSetup& looks = *location.ManagerViewSetup;
    _faceImage->picture = looks.GetViewProperties(manager.ViewType).FaceIcon;
    _bonusImage->picture = looks.GetBonusViewProperties(manager.BonusType).BonusIcon;
    _nameText->SetText(manager.NameKey);
}

} // namespace Vorsa
