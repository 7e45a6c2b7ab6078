/*
 * A repeating check copies the availability of a rewarded video to the button until the checks are
 * cancelled.
 */
#include "ui/widgets/ViewVideoButton.h"

#include "core/Context.h"
#include "core/adverts/AdsHelper.h"
#include "engine/ui/Button.h"

namespace Vorsa {

void ViewVideoButton::OnEnabled() {
    InvokeRepeating(1, 1, [this] { CheckForReward(); });
}

void ViewVideoButton::CheckForReward() { OnRewardVideoStateChanged(Context::AdsHelper().HasRewardedVideo()); }

void ViewVideoButton::OnRewardVideoStateChanged(bool available) {
    GetNode().Require<Button>().interactable = available;
}

void ViewVideoButton::DeactivateRewardChecking() {
    // Cancelled first, as a later check could disable the button again.
    CancelInvokes();
    OnRewardVideoStateChanged(true);
}

} // namespace Vorsa
