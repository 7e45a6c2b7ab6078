#pragma once

#include "engine/content/Template.h"
#include "engine/scene/Component.h"
#include "story/tutorial/TutorialController.h"
#include "story/tutorial/TutorialMigrator.h"

#include <optional>

namespace Vorsa {

class TutorialInteractionMask;

/// The tutorial as a service of the context: it owns the controller, keeps it in step with scene loads and with a
/// replaced save, and holds the pointers that scenes copy.
class TutorialModule : public Component {
public:
    /// Builds the controller from the saved progress. Further calls do nothing.
    void Initialize();
    /// Initialises the module if that is still to do.
    TutorialController& Controller();
    const TutorialMigrator& Migrator() const { return _tutorialMigrator; }
    bool IsComplete() { return Controller().ProgressService().IsComplete(); }

    /// Has the controller show its step once the scene has had a moment to settle.
    void TryReinitializeTutor();

    void InjectBossInfoComponent(Ref<BossInfo> view);
    void InjectBuyWorkplaceComponent(Ref<BuyWorkplaceView> view);
    void InjectLocationController(Ref<LocationController> location);
    void InjectComicsesController(Ref<ComicsesController> story);

    /// A `TutorialUiPointer`, for the interface.
    const Template& DefaultPointer() const { return _tutorialUiPointer; }
    /// Two `Vorsa::RobberyPointer`s: one for over a worker, one for over a sign.
    const Template& RobberyPointer() const { return _robberyPointer; }
    const Template& UpgradeRobberyPointer() const { return _upgradeRobberyPointer; }
    TutorialInteractionMask& InteractionMask() const { return *_interactionMask; }

private:
    void OnSaveReplaced();

    Ref<TutorialInteractionMask> _interactionMask;
    Template _tutorialUiPointer;
    Template _robberyPointer;
    Template _upgradeRobberyPointer;

    std::optional<TutorialController> _tutorialController;
    TutorialMigrator _tutorialMigrator;
    BOOST_DESCRIBE_CLASS(TutorialModule, (Component), (), (),
                         (_interactionMask, _tutorialUiPointer, _robberyPointer, _upgradeRobberyPointer))
};

} // namespace Vorsa
