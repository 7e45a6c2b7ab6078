/*
 * Runs both fades as tweens on the arrow's image and takes its node away when the second ends.
 */
#include "story/pointers/RobberyPointer.h"

#include "engine/render/Image.h"
#include "engine/tween/Tweens.h"

namespace Vorsa {

namespace {
constexpr float FadeSeconds = 0.25f;
}

void RobberyPointer::AnimatePointer() {
    _tutorialArrow->color.a = 0;
    Tweens::Fade(*_tutorialArrow, 1, FadeSeconds);
    StartHopping(_tutorialArrow->GetNode());
}

void RobberyPointer::RemovePointer() {
    // A fade-in still under way would work against the fade-out.
    Tweens::Kill(*_tutorialArrow);
    Tweens::Fade(*_tutorialArrow, 0, FadeSeconds).OnComplete([this] { GetNode().Destroy(); });
}

} // namespace Vorsa
