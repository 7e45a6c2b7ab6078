/*
 * Hands the types of the runner minigame to the caller's type registry, in four lists: the
 * controller with its panels, the runners, the coin and dead zones, and the camera with its
 * backgrounds.
 */
#include "app/GameTypes.h"
#include "economy/setup/LocationDataContainer.h"
#include "engine/content/TypeRegistry.h"
#include "engine/figure/FigureData.h"
#include "engine/render/Label.h"
#include "engine/render/Particles.h"
#include "engine/ui/Button.h"
#include "location/map/LoadSceneButton.h"
#include "minigames/attempts/AttemptController.h"
#include "minigames/runner/BgScroller.h"
#include "minigames/runner/FollowCamera.h"
#include "minigames/runner/PlayerColliderController.h"
#include "minigames/runner/RepeatBackground.h"
#include "minigames/runner/RunnerAiController.h"
#include "minigames/runner/RunnerController.h"
#include "minigames/runner/RunnerPanels.h"
#include "minigames/runner/RunnerPlayerController.h"
#include "minigames/runner/SlidingBackdrop.h"
#include "ui/counters/CounterText.h"
#include "ui/localization/LocalizedText.h"

namespace Vorsa {

void AddRunnerTypes(TypeRegistry& types) {
    // `RunnerController` has its own header; the other three do not.
    types.Add<RunnerController, StartPanelController, RunnerGameOverPanel, JumpButtonController>();
    types.Add<RunnerPlayerController, RunnerAiController, PlayerColliderController>();
    // None of these three has a header of its own name.
    types.Add<CoinController, DeadZoneController, PlatformDeadZoneController>();
    // Each of these four is declared under its own file name.
    types.Add<FollowCamera, SlidingBackdrop, BgScroller, RepeatBackground>();
}

} // namespace Vorsa
