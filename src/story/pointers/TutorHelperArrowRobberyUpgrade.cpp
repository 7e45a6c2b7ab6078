/*
 * Checks on each frame whether the arrow is due and acts only when that differs from the node's
 * own active state, so no separate flag is kept.
 */
#include "story/pointers/TutorHelperArrowRobberyUpgrade.h"

#include "core/Context.h"
#include "core/scenes/SceneService.h"
#include "engine/tween/Tweens.h"
#include "story/pointers/CustomPointer.h"
#include "story/tutorial/TutorialModule.h"

#include <algorithm>

namespace Vorsa {

bool TutorHelperArrowRobberyUpgrade::IsDue() const {
    const Tutor* step = Context::TutorialModule().Controller().CurrentTutor();
    return step && std::ranges::count(_stepForShowing, step->rawID) > 0 &&
           step->workingScene == Context::SceneService().CurrentScene() && (!_onlyWith || _onlyWith->IsActiveInTree());
}

void TutorHelperArrowRobberyUpgrade::OnFrame() {
    const bool due = IsDue();
    if (due == _objectArrow->IsActive()) return;
    _objectArrow->SetActive(due);
    // Ends the hopping of an earlier showing, so that two never run on one node.
    Tweens::Kill(*_objectArrow);
    if (due && _hops) StartHopping(*_objectArrow);
}

} // namespace Vorsa
