/*
 * Registers the types behind money, bonuses and background income, and two configuration types.
 * Components go through `Add` by type alone, while a configuration type goes through `AddConfig`
 * together with a content path.
 */
#include "app/GameTypes.h"
#include "economy/SaveRepair.h"
#include "economy/VorsaContext.h"
#include "economy/bonuses/BonusesController.h"
#include "economy/bonuses/GlobalCapacityBoostController.h"
#include "economy/income/ActiveX2Controller.h"
#include "economy/income/BackgroundWorkController.h"
#include "economy/income/IncomeHelper.h"
#include "economy/setup/BonusesSetup.h"
#include "economy/setup/BonusesViewSetup.h"
#include "economy/setup/LocationDataContainer.h"
#include "economy/setup/OffersConfig.h"
#include "economy/setup/SettingsHolder.h"
#include "economy/setup/WorkplacesViewSetup.h"
#include "engine/content/TypeRegistry.h"
#include "engine/figure/FigureData.h"
#include "location/UpgradeDiscountSettings.h"
#include "location/bonuses/BonusView.h"
#include "location/sky/PoliceDronesSettings.h"
#include "progression/wheel/RouletteSettings.h"

namespace Vorsa {

void AddEconomyTypes(TypeRegistry& types) {
    types.Add<VorsaContext, VorsaDataHelper, SettingsHolder, SaveRepair, IncomeHelper, GlobalCapacityBoostController,
              BonusesController, BackgroundWorkController, ActiveX2Controller>();
    types.AddConfig<BonusesViewSetup>("Config/BonusesView");
    // The closing slash belongs to the argument: this path ends in one and the path above does
    // not, so keep the difference when either is edited.
    types.AddConfig<WorkplacesViewSetup>("Config/Workplaces/");
}

} // namespace Vorsa
