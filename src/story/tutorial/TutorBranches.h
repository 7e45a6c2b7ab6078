#pragma once

#include "story/tutorial/MainBranchContainer.h"
#include "story/tutorial/TutorialProgressService.h"

namespace Vorsa {

/// The tutorial's steps, seen through the player's progress.
class TutorBranches {
public:
    TutorBranches(const TutorialProgressService& progress, TutorialController& controller)
        : _tutorialProgressService(progress), _mainBranchContainer(controller) {}

    /// Null for a step that belongs to no list.
    const Tutor* GetTutor(TUTOR_NAME_ID id) const { return _mainBranchContainer.TryGetTutor(id); }

    /// The first step that is not finished, or null.
    const Tutor* GetAvailableTutor() const {
        for (const Tutor& step : _mainBranchContainer.GetMainTutor())
            if (!_tutorialProgressService.IsFinished(step.rawID)) return &step;
        return nullptr;
    }

private:
    const TutorialProgressService& _tutorialProgressService;
    MainBranchContainer _mainBranchContainer;
};

} // namespace Vorsa
