/*
 * Fades the arrow in and keeps it bouncing on an endless tween.
 */
#include "story/pointers/TutorialUiPointer.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Group.h"

namespace Vorsa {

namespace {
constexpr float ArrowScale = 0.5f;
constexpr float FadeSeconds = 0.5f;
constexpr float BounceY = -30;
constexpr float BounceSeconds = 0.5f;
} // namespace

void TutorialUiPointer::SetupPointer() {
    _arrow->SetScale(ArrowScale);
    _canvasGroup->alpha = 0;
    GetNode().SetActive(true);
    Tweens::Kill(*_canvasGroup);
    Tweens::Fade(*_canvasGroup, 1, FadeSeconds);
    // `RemovePointer` only switches the node off, so the bounce may still be alive; a second one
    // would move the same arrow.
    if (!_tweener.IsAlive()) Animate();
}

void TutorialUiPointer::Animate() {
    _tweener = Tweens::LocalMoveY(*_arrow, BounceY, BounceSeconds)
                   .SetEase(Ease::InOutSine)
                   .SetLoops(Tween::Forever, LoopType::Yoyo);
}

} // namespace Vorsa
