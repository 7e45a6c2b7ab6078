#pragma once

#include "story/tutorial/Tutor.h"

namespace Vorsa {

class TutorialController;

/// The steps that lead a new player from an empty tower to its eighth floor, in their order.
class MainBranchContainer {
public:
    explicit MainBranchContainer(TutorialController& controller);

    const std::vector<Tutor>& GetMainTutor() const { return _mainTutor; }
    /// Null for a step that is not in the list.
    const Tutor* TryGetTutor(TUTOR_NAME_ID id) const;
    /// Opens what the three hiring steps open between them.
    static void OpenHiringLocks();

private:
    std::vector<Tutor> _mainTutor;
};

} // namespace Vorsa
