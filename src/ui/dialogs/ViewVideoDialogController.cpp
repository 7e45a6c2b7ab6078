/*
 * Ties the play button to the state of the ads while the dialog is enabled, and shows a one-hour
 * cooldown kept per scene. OnEnabled and OnDisabled add and remove the same subscription, so they
 * must stay a pair. UpdateProgress reads the clock once, so the bar moves only when it is called
 * again.
 */
#include "ui/dialogs/ViewVideoDialogController.h"

#include "core/Context.h"
#include "core/adverts/AdsHelper.h"
#include "core/data/DataHelper.h"
#include "core/scenes/SceneService.h"
#include "core/util/EnumName.h"
#include "engine/math/Saturate.h"
#include "engine/scene/Find.h"
#include "engine/ui/Button.h"
#include "platform/Clock.h"
#include "platform/Platform.h"
#include "ui/widgets/ResizeProgressBar.h"

namespace Vorsa {

void ViewVideoDialogController::OnStart() {
    ThreeButtonDialog::OnStart();
    if (Find<ViewVideoDialogController>() != this) Hide();
}

void ViewVideoDialogController::OnEnabled() {
    AdsHelper& ads = Context::AdsHelper();
    // Read directly here, since the event reports only later changes.
    _playButton->interactable = ads.HasRewardedVideo();
    ads.OnVideoStateChanged.Add(this, [this](bool available) { _playButton->interactable = available; });
}

void ViewVideoDialogController::OnDisabled() { Context::AdsHelper().OnVideoStateChanged.Remove(this); }

void ViewVideoDialogController::UpdateProgress() {
    const int64_t last =
        Context::DataHelper().GetLong(EnumName(Context::SceneService().CurrentScene()) + LAST_SPEED_UP_TIME);
    // Saturating, so that an extreme stored time stops at the limits of int64_t instead of
    // overflowing.
    const int64_t remaining =
        SaturatingSubtract(SaturatingAdd(last, TicksPerHour), Platform::Current().Clock().UtcTicks());
    // A stored 0 counts as no speed-up. After 45 minutes a quarter of the hour remains and the bar
    // stands at 0.75; at 60 minutes nothing remains and the cooldown is over.
    const bool coolingDown = last != 0 && remaining > 0;
    _progressBar->GetNode().SetActive(coolingDown);
    _progressBar->SetProgress(coolingDown ? 1 - static_cast<float>(remaining) / static_cast<float>(TicksPerHour) : 0);
    if (last != 0) _playButton->interactable = !coolingDown;
}

} // namespace Vorsa
