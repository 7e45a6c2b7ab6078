/*
 * Fills the shop row of one bonus and, on a click, calls the handler and flies an icon if the
 * balance covered the price.
 */
#include "progression/shop/ShopBonusListItemView.h"

#include "economy/setup/BonusesSetup.h"
#include "economy/wallet/PlayerState.h"
#include "engine/render/Label.h"
#include "engine/ui/Button.h"
#include "location/bonuses/BonusUiView.h"
#include "progression/prizes/RewardEffects.h"

namespace Vorsa {

void ShopBonusListItemView::OnCreated() { _buyButton->Clicked.Add(this, &ShopBonusListItemView::OnBuyClicked); }

void ShopBonusListItemView::Setup(const BonusData& data, Handler onBuyClicked) {
    _bonusData = &data;
    _onBuyClicked = std::move(onBuyClicked);
    _bonusView->Setup(data);
    _priceText->SetText(std::to_string(data.DiamondsPrice));
}

// `Setup` must have run with a non-empty handler before the first click, which reads the entry and
// calls the handler.
void ShopBonusListItemView::OnBuyClicked() {
    RewardEffects::PlaySound("bonus_using");
    // Read before the handler runs, as that may change the balance: with 10 diamonds and a price
    // of 10, a later test could see 0 and skip the flight.
    const bool affordable = PlayerState::GetDiamondsCount() >= _bonusData->DiamondsPrice;
    _onBuyClicked(*_bonusData);
    if (affordable) MoveBonus();
}

void ShopBonusListItemView::MoveBonus() const {
    Node& icon = _bonusItem.Instantiate(RewardEffects::FlightLayer(GetNode()));
    icon.Require<BonusUiViewSmall>().Setup(*_bonusData);
    icon.SetPosition(GetNode().Position());
    RewardEffects::Fly(icon, {.target = RewardTarget::Bonuses, .endScale = 0.4f});
}

} // namespace Vorsa
