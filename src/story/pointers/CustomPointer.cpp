/*
 * Ties a pointer to its tutorial step and provides the placing and hopping that pointers share.
 */
#include "story/pointers/CustomPointer.h"

#include "engine/tween/Tweens.h"
#include "story/tutorial/StepCompletion.h"

namespace Vorsa {

void CustomPointer::Setup(TUTOR_NAME_ID id) {
    ListenForCompletedSteps(this, [this, id](TUTOR_NAME_ID completed) {
        // Completion of other steps leaves the pointer in place.
        if (completed == id) RemovePointer();
    });
    AnimatePointer();
}

void PointFromBeside(Node& pointer) {
    constexpr float Sideways = 90;
    const float side = pointer.Parent()->Position().x < 0 ? 1.0f : -1.0f;
    // Over a worker at x = -2, side is 1: the pointer goes 0.6 right and 0.85 up, turned by -90.
    pointer.SetAt(BesideHead * glm::vec2(side, 1));
    pointer.SetRotation(-Sideways * side);
}

void StartHopping(Node& arrow) {
    constexpr float HopPixels = 30;
    constexpr float HopSeconds = 0.5f;
    // An earlier hop never ends by itself and would compete with the new one.
    Tweens::Kill(arrow);
    arrow.SetAt({0, 0});
    Tweens::AnchoredMoveY(arrow, HopPixels * arrow.PixelSize(), HopSeconds)
        .SetEase(Ease::InOutSine)
        .SetLoops(Tween::Forever, LoopType::Yoyo);
}

} // namespace Vorsa
