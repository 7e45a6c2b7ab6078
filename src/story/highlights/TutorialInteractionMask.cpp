/*
 * Blocks all input with one image during a delay, then hands the blocking over to the surroundings
 * of a hole placed on the target.
 */
#include "story/highlights/TutorialInteractionMask.h"

#include "engine/render/Image.h"
#include "story/tutorial/StepCompletion.h"

namespace Vorsa {

void TutorialInteractionMask::OnCreated() {
    ListenForCompletedSteps(this, [this](TUTOR_NAME_ID completed) {
        if (completed == _currentData.ID) DisableMask();
    });
}

void TutorialInteractionMask::SetupInteractionMask(const TutorialInteractionMaskData& data) {
    _currentData = data;
    // Drops the placement still pending from an earlier request.
    CancelInvokes();
    _intractionMaskImage->blocksInput = true;
    _intractionMaskTransform->SetActive(false);
    GetNode().SetActive(true);
    Invoke(data.Delay, [this] { SetupPosition(); });
}

void TutorialInteractionMask::SetupPosition() {
    // With the target gone there is nothing to open a hole on, and the image would go on blocking
    // every touch.
    if (!_currentData.TargetTransform) return DisableMask();
    _intractionMaskTransform->SetSize(_currentData.Size);
    _intractionMaskTransform->SetScreenPosition(_currentData.TargetTransform->ScreenPosition());
    _intractionMaskTransform->SetActive(true);
    _intractionMaskImage->blocksInput = false;
}

void TutorialInteractionMask::DisableMask() {
    CancelInvokes();
    GetNode().SetActive(false);
}

} // namespace Vorsa
