/*
 * Asks once a second for a rewarded video instead of listening for changes, so the picture can lag
 * by up to a second.
 */
#include "core/adverts/AdsViewController.h"

#include "core/Context.h"
#include "core/adverts/AdsHelper.h"
#include "engine/render/Image.h"

namespace Vorsa {

void AdsViewController::OnEnabled() {
    constexpr float CheckSeconds = 1;
    InvokeRepeating(CheckSeconds, CheckSeconds, [this] { Check(); });
}

void AdsViewController::Check() {
    const bool ready = Context::AdsHelper().HasRewardedVideo();
    // Both the effect and the image are optional.
    if (_loadingEffect) _loadingEffect->SetActive(!ready);
    if (Image* image = Get<Image>()) image->SetEnabled(ready);
}

} // namespace Vorsa
