/*
 * Registers the map scene's types and those of the town, farm and car upgrades, one call for each
 * folder. Every type named has an included header of the same name.
 */
#include "app/GameTypes.h"
#include "economy/setup/LocationDataContainer.h"
#include "engine/content/TypeRegistry.h"
#include "engine/figure/Animator.h"
#include "engine/figure/FigureData.h"
#include "engine/render/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Group.h"
#include "location/map/LoadSceneButton.h"
#include "location/map/LocationButton.h"
#include "location/map/MapMarkerPurchaseView.h"
#include "location/map/MapNotificationHandler.h"
#include "location/map/MapSceneController.h"
#include "location/map/MotionsController.h"
#include "location/map/RebirthMarkerController.h"
#include "location/town/CarUpgradeController.h"
#include "location/town/CityController.h"
#include "location/town/CityTutorialController.h"
#include "location/town/CityUpgradesController.h"
#include "location/town/FarmController.h"
#include "story/locks/LockType.h"
#include "story/pointers/TutorialUiPointer.h"
#include "ui/counters/CounterText.h"
#include "ui/localization/LocalizedText.h"

namespace Vorsa {

void AddMapTypes(TypeRegistry& types) {
    // `AddHuntTypes` includes the headers of `LocationButton` and `LoadSceneButton` but does not
    // name them, so these entries matter to more than the map. Dropping one here would not be made
    // up for by that list.
    types.Add<LocationButton, LoadSceneButton, MapMarkerPurchaseView, MapNotificationHandler, MapSceneController,
              MotionsController, RebirthMarkerController>();
    types.Add<CityController, CityTutorialController, CityUpgradesController, CarUpgradeController, FarmController>();
}

} // namespace Vorsa
