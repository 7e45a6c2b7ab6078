/*
 * Registers the hunt minigame's dialogs, its driving scene types and its notification types. Each
 * type named here has an included header of the same name. The map buttons, `BonusUiView` and
 * `CountdownTimer` are included as well, but other lists register them, into the same registry.
 */
#include "app/GameTypes.h"
#include "economy/setup/BonusesSetup.h"
#include "economy/setup/LocationDataContainer.h"
#include "engine/content/TypeRegistry.h"
#include "engine/figure/Figure.h"
#include "engine/figure/FigureData.h"
#include "engine/render/Image.h"
#include "engine/render/Particles.h"
#include "location/bonuses/BonusUiView.h"
#include "location/map/LoadSceneButton.h"
#include "location/map/LocationButton.h"
#include "minigames/hunt/HuntCar.h"
#include "minigames/hunt/ParallacsSpeedController.h"
#include "minigames/hunt/SearchDialog.h"
#include "minigames/hunt/WantedDebugOpener.h"
#include "minigames/hunt/WantedDescriptionDialog.h"
#include "minigames/hunt/WantedNotificationController.h"
#include "minigames/hunt/WantedPersonItemView.h"
#include "minigames/hunt/WantedPersonLocation.h"
#include "minigames/hunt/WantedPersonsListDialog.h"
#include "minigames/hunt/WantedRewardView.h"
#include "minigames/hunt/WantedSetup.h"
#include "minigames/hunt/WeaponsController.h"
#include "ui/counters/CountdownTimer.h"
#include "ui/localization/LocalizedText.h"

namespace Vorsa {

void AddHuntTypes(TypeRegistry& types) {
    types.Add<WantedPersonsListDialog, WantedPersonItemView, WantedDescriptionDialog, WantedRewardView, SearchDialog>();
    types.Add<WantedPersonLocation, HuntCar, ParallacsSpeedController, WeaponsController>();
    // `WantedDebugOpener` is registered in each run, with or without `--testing-panel`:
    // `RegisterGameTypes` takes no options and is called before that one is looked at.
    types.Add<WantedNotificationController, WantedDebugOpener>();
}

} // namespace Vorsa
