#pragma once

#include "story/tutorial/TutorNameId.h"

#include <set>

namespace Vorsa {

/// The saved set of finished steps. It is read once and written through.
class TutorialProgressModel {
public:
    TutorialProgressModel() { LoadSteps(); }

    bool IsFinished(TUTOR_NAME_ID id) const { return _completedTutorialIds.contains(id); }
    void SetFinished(TUTOR_NAME_ID id);
    void SetNotFinished(TUTOR_NAME_ID id);
    /// Reads the set anew, for when the save has been replaced.
    void LoadSteps();

private:
    std::set<TUTOR_NAME_ID> _completedTutorialIds;
};

/// How far the player has come in the tutorial.
class TutorialProgressService : public TutorialProgressModel {
public:
    /// Whether the game treats the tutorial as over. That is so from the second floor on, though steps still follow.
    bool IsComplete() const { return IsFinished(TUTOR_NAME_ID::PurchaseSecondRobbery); }
};

} // namespace Vorsa
