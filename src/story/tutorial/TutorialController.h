#pragma once

#include "engine/scene/Event.h"
#include "engine/scene/Ref.h"
#include "story/tutorial/TutorBranches.h"
#include "story/tutorial/TutorialDelegates.h"
#include "story/tutorial/TutorialProgressService.h"

namespace Vorsa {

class BossInfo;
class BuyWorkplaceView;
class ComicsesController;
class LocationController;
class TutorialModule;

/// Leads the player through the steps: chooses the first unfinished one, shows it in the scene, waits for its event,
/// records it and announces it. Nothing is shown or waited for before the first `ReinitializeController`.
class TutorialController : public Object {
public:
    /// What the scene on screen has handed over. Any of them may be gone.
    struct SceneViews {
        Ref<BossInfo> bossInfo;
        Ref<BuyWorkplaceView> buyWorkplaceView;
        Ref<LocationController> locationController;
        Ref<Vorsa::ComicsesController> comicsesController;
    };

    explicit TutorialController(TutorialModule& module);

    const TutorialProgressService& ProgressService() const { return _tutorialProgressService; }
    const Tutor* CurrentTutor() const { return _currentBoardTutor; }
    Vorsa::ComicsesController* ComicsesController() const { return views.comicsesController.Get(); }

    /// Chooses the step again, listens for its event and shows it.
    void ReinitializeController();
    /// Reads the progress anew, as at a launch. The step is shown by the next `ReinitializeController`.
    void Reload();
    /// Records a step without its reward and without a message.
    void CompleteTutorialWithoutCallbacks(TUTOR_NAME_ID id);

    /// Raised whenever another step becomes the current one.
    Event<TUTOR_NAME_ID> OnStartTutor;
    SceneViews views;

private:
    void SetNextTutor();
    void SetCurrent(const Tutor* step);
    void CheckRollbackCases();
    void AutoRecheckTutor();
    void CompleteTutor(const Tutor& step);
    void CompleteOwnedPurchase(const Tutor& step);
    void Show(const Tutor& step);
    void CheckCustomPointers(const Tutor& step) const;

    TutorialModule& _module;
    TutorialProgressService _tutorialProgressService;
    TutorBranches _tutorBranches{_tutorialProgressService, *this};
    TutorialDelegates _tutorialDelegates{[this](const Tutor& step) { CompleteTutor(step); }};
    const Tutor* _currentBoardTutor = nullptr;
};

} // namespace Vorsa
