/*
 * Hooks the advert check to the click event of the node's Button, its LocationButton or both; a
 * node with neither gets no handler.
 */
#include "core/adverts/InterstitialButton.h"

#include "core/Context.h"
#include "core/adverts/AdsHelper.h"
#include "engine/ui/Button.h"
#include "location/map/LocationButton.h"

namespace Vorsa {

void InterstitialButton::OnStart() {
    const auto show = [] { Context::AdsHelper().ShowInterstitialIfNeed(); };
    if (auto* button = Get<Button>()) button->Clicked.Add(this, show);
    if (auto* button = Get<LocationButton>()) button->OnClick.Add(this, show);
}

} // namespace Vorsa
