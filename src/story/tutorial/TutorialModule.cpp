/*
 * Ties the tutorial controller to the life of the game: a loaded scene schedules a new showing of
 * the step, a demanded scene takes down the interaction mask, and a replaced save reloads the
 * progress. The controller is built on first use, so scenes may hand over their views before
 * Initialize has been called.
 */
#include "story/tutorial/TutorialModule.h"

#include "core/Context.h"
#include "core/data/DataHelper.h"
#include "core/scenes/SceneLoader.h"
#include "engine/scene/PerRun.h"
#include "engine/scene/Scenes.h"
#include "story/highlights/TutorialInteractionMask.h"

namespace Vorsa {

namespace {
constexpr float SettleSeconds = 0.25f;
}

void TutorialModule::Initialize() {
    if (_tutorialController) return;
    _tutorialController.emplace(*this);
    PerRun<Scenes>().Loaded.Add(this, &TutorialModule::TryReinitializeTutor);
    Context::SceneLoader().NewSceneDemanded.Add(this, [this] { _interactionMask->DisableMask(); });
    Context::DataHelper().Replaced.Add(this, &TutorialModule::OnSaveReplaced);
}

TutorialController& TutorialModule::Controller() {
    Initialize();
    return *_tutorialController;
}

void TutorialModule::TryReinitializeTutor() {
    // Two loads within 0.25 seconds lead to one showing, timed from the later.
    CancelInvokes();
    Invoke(SettleSeconds, [this] { Controller().ReinitializeController(); });
}

void TutorialModule::OnSaveReplaced() {
    // Comes before the migration because SetFinished writes nothing for a step already in the set;
    // with the old game's set, such steps would not reach the new save.
    Controller().Reload();
    // Left to the next launch, it would take the new game for an old one and delete its bonuses.
    _tutorialMigrator.Migrate();
}

void TutorialModule::InjectBossInfoComponent(Ref<BossInfo> view) { Controller().views.bossInfo = view; }

void TutorialModule::InjectBuyWorkplaceComponent(Ref<BuyWorkplaceView> view) {
    Controller().views.buyWorkplaceView = view;
}

void TutorialModule::InjectLocationController(Ref<LocationController> location) {
    Controller().views.locationController = location;
}

void TutorialModule::InjectComicsesController(Ref<ComicsesController> story) {
    Controller().views.comicsesController = story;
}

} // namespace Vorsa
