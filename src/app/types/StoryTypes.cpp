/*
 * Hands the types of the comics and the tutorial to the caller's type registry. The lists follow
 * the folders of the headers only loosely: `TutorialModule` shares a call with the highlight
 * types, and the debug types share one with the mask creator.
 */
#include "app/GameTypes.h"
#include "economy/setup/BonusesSetup.h"
#include "engine/content/TypeRegistry.h"
#include "engine/input/TapArea.h"
#include "engine/render/Image.h"
#include "engine/render/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Group.h"
#include "story/comics/ComicsAnimationView.h"
#include "story/comics/ComicsController.h"
#include "story/comics/ComicsSlideInView.h"
#include "story/comics/ComicsTextView.h"
#include "story/comics/ComicsesController.h"
#include "story/highlights/TutorialBlackout.h"
#include "story/highlights/TutorialHighlightableItem.h"
#include "story/highlights/TutorialInteractionMask.h"
#include "story/highlights/TutorialInteractionMaskCreator.h"
#include "story/hints/BossInfo.h"
#include "story/hints/BossTutorialController.h"
#include "story/hints/FloorsTutorialController.h"
#include "story/hints/GovernorTutorialController.h"
#include "story/hints/TutorialView.h"
#include "story/pointers/BuyWorkplacePointer.h"
#include "story/pointers/CrewGuide.h"
#include "story/pointers/PointerTurn.h"
#include "story/pointers/RobberyPointer.h"
#include "story/pointers/SwipeButtonHelp.h"
#include "story/pointers/TutorHelperArrowRobberyUpgrade.h"
#include "story/pointers/TutorialArrow.h"
#include "story/pointers/TutorialIndependentPointer.h"
#include "story/pointers/TutorialUiPointer.h"
#include "story/pointers/TutorialViewUI.h"
#include "story/tutorial/TutorialDebugViews.h"
#include "story/tutorial/TutorialModule.h"
#include "ui/localization/LocalizedText.h"

namespace Vorsa {

void AddStoryTypes(TypeRegistry& types) {
    types.Add<ComicsesController, ComicsController, ComicsAnimationView, ComicsSlideInView, ComicsTextView>();
    // `Context` looks for `TutorialModule` on its own node and initializes it at its start, so
    // this one is a service as well as a tutorial type.
    types.Add<TutorialModule, TutorialHighlightableItem, TutorialInteractionMask, TutorialBlackout>();
    // `TutorialViewDebug` and `TutorHelperArrowActivator` have no header of their own name.
    types.Add<TutorialInteractionMaskCreator, TutorialViewDebug, TutorHelperArrowActivator>();
    types.Add<BossInfo, BossTutorialController, GovernorTutorialController, FloorsTutorialController, TutorialView>();
    // The ten pointers and helpers each have a header of the same name, so a new one needs an
    // include above and an entry here.
    types.Add<BuyWorkplacePointer, CrewGuide, PointerTurn, RobberyPointer, SwipeButtonHelp,
              TutorHelperArrowRobberyUpgrade, TutorialArrow, TutorialIndependentPointer, TutorialUiPointer,
              TutorialViewUI>();
}

} // namespace Vorsa
