/*
 * Hands the types of prizes, chests, daily prizes, tasks, the roulette, the shop, the bank
 * exchange and locks to the type registry. Each type is named as a template argument of `Add`, so
 * a class that is renamed or removed stops the build here, while one that is left out of the lists
 * compiles unnoticed. The lists are split by subject, and all of them go to the one registry that
 * the caller passes in.
 */
#include "app/GameTypes.h"
#include "economy/setup/BonusesSetup.h"
#include "economy/setup/LocationData.h"
#include "economy/setup/LocationDataContainer.h"
#include "economy/setup/PremiumFloorsSetup.h"
#include "engine/content/TypeRegistry.h"
#include "engine/figure/Animator.h"
#include "engine/figure/FigureData.h"
#include "engine/render/Image.h"
#include "engine/render/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Group.h"
#include "location/bonuses/BonusUiView.h"
#include "progression/chests/ChectsDialog.h"
#include "progression/chests/ChestItemViews.h"
#include "progression/chests/ChestListItemView.h"
#include "progression/chests/ChestStateViews.h"
#include "progression/chests/ChestsSetup.h"
#include "progression/chests/CollectionChestView.h"
#include "progression/chests/LaboratoryListDialog.h"
#include "progression/chests/OpenChestDialog.h"
#include "progression/chests/OpenChestView.h"
#include "progression/daily/DailyPrizeExtraRewardView.h"
#include "progression/daily/DailyPrizeListItemView.h"
#include "progression/daily/DailyPrizesButtonController.h"
#include "progression/daily/DailyPrizesDialog.h"
#include "progression/daily/DailyPrizesSetup.h"
#include "progression/daily/DailySurpriseController.h"
#include "progression/exchange/BankExchangeButton.h"
#include "progression/exchange/BankExchangeDialog.h"
#include "progression/exchange/BuyMoneyView.h"
#include "progression/prizes/GetPrizeDialog.h"
#include "progression/prizes/PremProductsInfo.h"
#include "progression/prizes/PrizeContentsView.h"
#include "progression/prizes/PrizeView.h"
#include "progression/prizes/PrizesView.h"
#include "progression/shop/ShopBonusListItemView.h"
#include "progression/shop/ShopBonusSetListItemView.h"
#include "progression/shop/ShopDialog.h"
#include "progression/shop/ShopRowViews.h"
#include "progression/shop/SpawnerBonuses.h"
#include "progression/tasks/ActiveTaskListItemView.h"
#include "progression/tasks/AllTasksCompleteListItemView.h"
#include "progression/tasks/TaskController.h"
#include "progression/tasks/TaskIconsContainer.h"
#include "progression/tasks/TaskListItemView.h"
#include "progression/tasks/TaskPoints.h"
#include "progression/tasks/TaskPulseButton.h"
#include "progression/tasks/TasksListDialog.h"
#include "progression/tasks/TasksListHeaderButton.h"
#include "progression/wheel/AttemptPrizeViews.h"
#include "progression/wheel/HelicopterRouletteController.h"
#include "progression/wheel/RouletteButtonController.h"
#include "progression/wheel/RouletteDialog.h"
#include "progression/wheel/RouletteItemView.h"
#include "progression/wheel/RouletteShow.h"
#include "story/locks/GameExtensionItem.h"
#include "story/locks/LockController.h"
#include "story/locks/LockView.h"
#include "ui/counters/CountdownTimer.h"
#include "ui/localization/LocalizedText.h"
#include "ui/motion/YoYoEffect.h"
#include "ui/widgets/CustomUiSlider.h"
#include "ui/widgets/ResizeProgressBar.h"

namespace Vorsa {

// The registry belongs to the caller; this function fills it and keeps no reference. A class added
// to a list needs its header among the includes above.
void AddProgressionTypes(TypeRegistry& types) {
    // The last four views have no header of their own name; they come in through the other prize
    // headers.
    types.Add<GetPrizeDialog, PrizesView, PrizeContentsView, DiamondPrizeView, BonusPrizeView, PackPrizeView,
              PremPrizeView>();
    // Only the dialog and `OpenChestView` have headers named after them. The slot, the bonus set
    // and the manager item are declared under other file names.
    types.Add<OpenChestDialog, OpenChestView, ChestViewSlot, ChestBonusSetView, ManagerSetItem>();
    // `ChestStateImage`, `ChestStateObject` and `ChestsTabButton` likewise have no header of the
    // same name.
    types.Add<ChectsDialog, LaboratoryListDialog, ChestListItemView, CollectionChestView, ChestStateImage,
              ChestStateObject, ChestsTabButton>();
    // Each of these five has its own header. The setup headers included above add no entry to the
    // lists.
    types.Add<DailyPrizesDialog, DailyPrizeListItemView, DailyPrizeExtraRewardView, DailyPrizesButtonController,
              DailySurpriseController>();
    types.Add<TaskController, TasksListDialog, TasksListHeaderButton, TaskListItemView, ActiveTaskListItemView,
              AllTasksCompleteListItemView, TaskPulseButton, TaskPoints>();
    // The roulette takes two calls: this one has the dialog, the show, the items and the
    // controllers, the next one the views of single prizes.
    types.Add<RouletteDialog, RouletteShow, RouletteItemView, RouletteButtonController, HelicopterRouletteController>();
    // None of these six has a header of its own name, so look for them by class name rather than
    // by file.
    types.Add<DiamondPrizeRoullette, RouletteMoneyPrizeView, RouletteSkullView, RouletteBonusView, RouletteSetPrizeView,
              RoulletteChestPrizeView>();
    // The two row items are the only ones here without a header of their own name.
    types.Add<ShopDialog, SpawnerBonuses, ShopBonusListItemView, ShopBonusSetListItemView, ShopBonusRowItemView,
              ShopBonusSetRowItemView>();
    types.Add<BankExchangeDialog, BankExchangeButton, BuyMoneyView>();

    types.Add<LockController, MapMarkerLock>();
    // Six separate classes share the ending `GameExtensionItem`, which is also the name of the one
    // header for it; each is listed by itself.
    types.Add<ButtonGameExtensionItem, CanvasGroupUIGameExtensionItem, RichTextGameExtensionItem,
              SpriteRendererGameExtensionItem, UpgradeButtonGameExtensionItem, ManagerGameExtensionItem>();
}

} // namespace Vorsa
