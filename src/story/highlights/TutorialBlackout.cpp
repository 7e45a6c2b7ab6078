/*
 * Fades a dimming group in around a target shortly after a request, and out again when the step
 * named in the data completes.
 */
#include "story/highlights/TutorialBlackout.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Group.h"
#include "story/tutorial/StepCompletion.h"

namespace Vorsa {

namespace {
constexpr float ShowDelaySeconds = 0.25f;
constexpr float FadeInSeconds = 1;
constexpr float FadeOutSeconds = 0.25f;
} // namespace

void TutorialBlackout::OnCreated() {
    _blackoutCanvasGroup->alpha = 0;
    ListenForCompletedSteps(this, [this](TUTOR_NAME_ID completed) {
        if (completed != _data.ID) return;
        // A step finished within the show delay would otherwise still bring the dimming up
        // afterwards.
        CancelInvokes();
        FadeTo(0, FadeOutSeconds);
    });
}

void TutorialBlackout::ShowBlackout(const TutorialInteractionMaskData& data) {
    _data = data;
    GetNode().SetActive(true);
    CancelInvokes();
    Invoke(ShowDelaySeconds, [this] { SetupPosition(); });
}

void TutorialBlackout::SetupPosition() {
    // The target may have gone during the delay; then nothing is faded in.
    if (!_data.TargetTransform) return;
    Node& cutOut = *_intractionMaskTransform;
    cutOut.SetSize(_data.BlackoutData.BlackoutSize);
    cutOut.SetScreenPosition(_data.TargetTransform->ScreenPosition());
    // The offset is added to the place just derived from the target, so the order of these two
    // calls matters.
    cutOut.SetAt(cutOut.At() + _data.BlackoutData.BlackoutOffset);
    FadeTo(1, FadeInSeconds);
}

void TutorialBlackout::FadeTo(float alpha, float seconds) {
    // Ends a fade still under way, so that two tweens do not pull alpha in different directions.
    Tweens::Kill(*_blackoutCanvasGroup);
    Tweens::Fade(*_blackoutCanvasGroup, alpha, seconds);
}

} // namespace Vorsa
