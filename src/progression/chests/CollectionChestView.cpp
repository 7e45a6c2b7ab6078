/*
 * Sells chests either for diamonds or for a rewarded video, as `_isDiamondsPrice` decides at the
 * start. Both ways raise `BuyClicked` first, store the payment or the viewing time together with
 * the chests, then play the flight and refresh the offer. The video way finishes in a callback
 * that may run after the view is gone.
 */
#include "progression/chests/CollectionChestView.h"

#include "core/Context.h"
#include "core/adverts/ADPlacement.h"
#include "core/adverts/AdsHelper.h"
#include "core/audio/MusicPlayer.h"
#include "core/data/DataHelper.h"
#include "core/services/AnalyticsUtils.h"
#include "core/text/NumberText.h"
#include "core/util/EnumName.h"
#include "core/util/Now.h"
#include "economy/prizes/ChestUtils.h"
#include "economy/wallet/PlayerState.h"
#include "engine/math/Saturate.h"
#include "engine/render/Label.h"
#include "engine/ui/Button.h"
#include "platform/Clock.h"
#include "progression/prizes/PrizeItem.h"
#include "progression/prizes/PrizeView.h"
#include "progression/prizes/RewardEffects.h"
#include "ui/counters/CountdownTimer.h"

namespace Vorsa {
namespace {

constexpr int64_t VideoCooldownTicks = 8 * TicksPerHour;

} // namespace

void CollectionChestView::OnStart() {
    UpdateChestView();
    _buyButton->Clicked.Add(this, _isDiamondsPrice ? &CollectionChestView::BuyForDiamonds
                                                   : &CollectionChestView::BuyForVideo);
}

void CollectionChestView::UpdateChestView() {
    if (!_isDiamondsPrice) return UpdateVideoOffer();
    _priceText->SetText(NumberText::Format(_price));
    _buyButton->interactable = IsAffordable();
}

void CollectionChestView::UpdateVideoOffer() const {
    const int64_t now = UtcNow();
    // A video seen 3 hours ago leaves 5 hours to wait; one seen 9 hours ago gives minus 1 hour, so
    // the offer is open. The saturating sum keeps an extreme stored time from wrapping round.
    const int64_t wait = SaturatingAdd(Context::DataHelper().GetLong(LastVideoKey()), VideoCooldownTicks - now);
    const bool waiting = wait > 0;
    _adsView->SetActive(waiting);
    _countdown->GetNode().SetActive(waiting);
    _buyButton->interactable = !waiting;
    if (waiting)
        _countdown->StartCountdown(now, wait);
    else
        Context::MusicPlayer().MusicChangeSpeed(1, 2);
}

// Listeners hear the click even when the price is out of reach. The balance is checked anew
// because it may have changed since the button was last updated, and the debit shares a write with
// the chests.
void CollectionChestView::BuyForDiamonds() {
    BuyClicked(false);
    if (IsAffordable()) {
        Context::DataHelper().Together([this] {
            PlayerState::AppendDiamondsCount(-SaturateCast<int64_t>(_price), HardCurrencyChangeValueType::BUY,
                                             HardCurrencyChangeReason::buy_chest);
            ChestUtils::AddChests(_chestType, _count);
        });
        ShowPurchase();
    }
    UpdateChestView();
}

void CollectionChestView::BuyForVideo() {
    BuyClicked(true);
    // The dialog may have been closed by the time the video ends; the chests are owed all the same.
    const auto reward = [self = Ref(this), key = LastVideoKey(), type = _chestType, count = _count] {
        AnalyticsUtils::SendAdsShown("Laboratory buy chest");
        Context::DataHelper().Together([&] {
            // The wait runs from the reward, not from the click.
            Context::DataHelper().SetLong(key, UtcNow());
            ChestUtils::AddChests(type, count);
        });
        // Only the flight and the refresh need the view; the chests have been added by now.
        if (!self) return;
        self->ShowPurchase();
        self->UpdateChestView();
    };
    Context::AdsHelper().PlayRewardedVideo(reward, ADPlacement::chest);
}

void CollectionChestView::ShowPurchase() const {
    RewardEffects::PlayTakeSound();
    Node& icon = _chestIcon.Instantiate(RewardEffects::FlightLayer(GetNode()));
    icon.Require<PackPrizeView>().SetPrizeItem(PrizeItem::OfChests(_chestType));
    icon.SetPosition(GetNode().Position());
    RewardEffects::Fly(icon, {.target = RewardTarget::Chests, .startScale = 1});
}

bool CollectionChestView::IsAffordable() const {
    return _price <= static_cast<double>(PlayerState::GetDiamondsCount());
}

// Offers of the same chest type share one key, and so one wait.
std::string CollectionChestView::LastVideoKey() const { return CHEST_LAST_ADS_TIME + EnumName(_chestType); }

} // namespace Vorsa
