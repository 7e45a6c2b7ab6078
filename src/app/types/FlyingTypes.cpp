/*
 * Registers the flying minigame's types, together with the attempt types from
 * `minigames/attempts`. Many of the names have no header of their own: the screens, the traps and
 * the scenery pieces are declared several to a header.
 */
#include "app/GameTypes.h"
#include "core/adverts/AdsViewController.h"
#include "economy/setup/LocationDataContainer.h"
#include "engine/content/TypeRegistry.h"
#include "engine/figure/Figure.h"
#include "engine/render/Image.h"
#include "engine/render/Particles.h"
#include "engine/ui/Button.h"
#include "minigames/attempts/AttemptController.h"
#include "minigames/attempts/MiniGameButtonRestart.h"
#include "minigames/flying/FODBag.h"
#include "minigames/flying/FODBonusBag.h"
#include "minigames/flying/FODGameController.h"
#include "minigames/flying/FODScenery.h"
#include "minigames/flying/FODScreens.h"
#include "minigames/flying/FODStartView.h"
#include "minigames/flying/FODTouchController.h"
#include "minigames/flying/FODTrapController.h"
#include "minigames/flying/FODTraps.h"
#include "ui/counters/CounterText.h"
#include "ui/localization/LocalizedText.h"

namespace Vorsa {

void AddFlyingTypes(TypeRegistry& types) {
    // `AddEscapeTypes` includes `AttemptController.h` as well but does not name the type, so this
    // entry matters beyond the flying game. Take care before removing it along with the flying
    // types.
    types.Add<AttemptController, MiniGameButtonRestart>();
    types.Add<FODGameController, FODStartView, FODBackController, FODBottomView, FODCloud>();
    types.Add<FODScreensController, FODStartScreen, FODGameScreen, FODPauseScreen, FODLooseScreen, FODWinScreen>();
    types.Add<FODBag, FODBonusBag, FODTouchController>();
    types.Add<FODTrapController, FODStaticPlatformTrap, FODMovingPlatformTrap, FODTwoMovingPlatformsTrap,
              FODTrainTrapView, FODCatcher>();
}

} // namespace Vorsa
