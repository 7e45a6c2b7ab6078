/*
 * Registers the dialogs, panels and list items laid over a location, and the configuration type
 * for workplace previews. The workers, workplaces and scenery of the same locations are in
 * `AddLocationTypes`, which runs just before this. Both fill one registry, so a type's place in
 * one list or the other is a matter of finding it.
 */
#include "app/GameTypes.h"
#include "core/adverts/AdsViewController.h"
#include "economy/setup/BonusesSetup.h"
#include "economy/setup/LocationDataContainer.h"
#include "engine/content/TypeRegistry.h"
#include "engine/figure/FigureData.h"
#include "engine/render/Image.h"
#include "engine/render/Label.h"
#include "engine/ui/Toggle.h"
#include "location/bonuses/ActiveBonusesMultiplier.h"
#include "location/bonuses/BonusListItemView.h"
#include "location/bonuses/BonusUiView.h"
#include "location/bonuses/BonusView.h"
#include "location/bonuses/BonusesBackground.h"
#include "location/bonuses/BonusesDialog.h"
#include "location/buying/BuyWorkplaceDialog.h"
#include "location/buying/BuyWorkplaceView.h"
#include "location/buying/SwipeOptionButton.h"
#include "location/buying/WorkplacesPreviewSetup.h"
#include "location/hud/GetPassiveIncomeDialog.h"
#include "location/hud/LocationInterface.h"
#include "location/hud/NoMoneyDialog.h"
#include "location/hud/ResourcePanel.h"
#include "location/managers/HireManagerDialog.h"
#include "location/managers/ManagerCard.h"
#include "location/managers/ManagerListItemViews.h"
#include "location/managers/ManagersListDialog.h"
#include "location/managers/SellManagerDialog.h"
#include "location/stats/StatsDialog.h"
#include "location/stats/StatsViews.h"
#include "location/upgrades/BuyUpgradesDialog.h"
#include "location/upgrades/UpgradeWorkplaceView.h"
#include "story/pointers/TutorialArrow.h"
#include "ui/counters/CountdownTimer.h"
#include "ui/counters/CounterText.h"
#include "ui/lists/OptimizedTypedListView.h"
#include "ui/motion/MovingSceneObject.h"
#include "ui/widgets/ResizeProgressBar.h"
#include "ui/widgets/ViewVideoButton.h"

namespace Vorsa {

void AddLocationInterfaceTypes(TypeRegistry& types) {
    // Kept on a path apart from the `Config/Workplaces/` that `AddEconomyTypes` gives to
    // `WorkplacesViewSetup`, so the two configuration types do not share one.
    types.AddConfig<WorkplacesPreviewSetup>("Config/Previews/");
    types.Add<GetPassiveIncomeDialog, LocationInterface, NoMoneyDialog, ResourcePanel>();
    types.Add<BuyUpgradesDialog, UpgradeWorkplaceView>();
    types.Add<BuyWorkplaceDialog, BuyWorkplaceView, SwipeOptionButton>();
    // The assigned and unassigned list items are two types from one header,
    // `ManagerListItemViews.h`, and each needs its own entry.
    types.Add<HireManagerDialog, ManagerCard, AssignedManagerListItemView, UnassignedManagerListItemView,
              ManagersListDialog, SellManagerDialog>();
    types.Add<ActiveBonusesMultiplierView, ActiveBonusesMultiplier, BonusListItemView, BonusUiView, BonusUiViewSmall,
              BonusView, BonusesBackground, BonusesDialog>();
    // Delivering, collecting and robbery return as controllers in `AddLocationTypes`; a change to
    // the set of workplace kinds should be checked against both lists.
    types.Add<StatsDialog, StatsTitleView, WorkplaceStatsView, DeliveringStatsView, CollectingStatsView,
              RobberyStatsView>();
}

} // namespace Vorsa
