/*
 * Shows a set of three bonuses at one price, along with the sum of their single prices, and
 * answers its buy button. `Setup` has to come before the first click, since it stores the set and
 * the handler that the click uses. No diamonds are taken here.
 */
#include "progression/shop/ShopBonusSetListItemView.h"

#include "economy/setup/BonusesSetup.h"
#include "economy/wallet/PlayerState.h"
#include "engine/render/Image.h"
#include "engine/render/Label.h"
#include "engine/ui/Button.h"
#include "location/bonuses/BonusUiView.h"
#include "progression/prizes/RewardEffects.h"

#include <array>

namespace Vorsa {
namespace {

// The three icons leave from the same point, and the scatter parts them.
constexpr float ScatterPixels = 140;

std::array<BonusSetItem, 3> ItemsOf(const BonusSetData& set) {
    return {set.BonusSetItem1, set.BonusSetItem2, set.BonusSetItem3};
}

// A number outside the catalogue, negative ones included, makes `at` throw `std::out_of_range`.
const BonusData& EntryOf(const BonusSetItem& item, const BonusesSetup& catalogue) {
    return catalogue.BonusesData.at(static_cast<size_t>(item.BonusNumber));
}

} // namespace

void ShopBonusSetListItemView::OnCreated() { _buyButton->Clicked.Add(this, &ShopBonusSetListItemView::OnBuyClicked); }

void ShopBonusSetListItemView::Setup(const BonusSetData& set, Handler onBuyClicked) {
    _setData = &set;
    _onBuyClicked = std::move(onBuyClicked);
    _fullImage->picture = set.FullImage;
    _priceText->SetText(std::to_string(set.PriceInDiamonds));

    // Single prices of 3, 5 and 10 with quantities of 2, 1 and 1 add up to 21.
    int64_t singlePrices = 0;
    for (const BonusSetItem& item : ItemsOf(set))
        singlePrices += EntryOf(item, *_bonusesSetup).DiamondsPrice * item.Quantity;
    _oldPriceText->SetText(std::to_string(singlePrices));
}

void ShopBonusSetListItemView::OnBuyClicked() {
    // Tested before the handler can change the balance. Each item sends one icon, whatever its
    // quantity.
    if (PlayerState::GetDiamondsCount() >= _setData->PriceInDiamonds)
        for (const BonusSetItem& item : ItemsOf(*_setData)) MoveBonus(EntryOf(item, *_bonusesSetup));
    RewardEffects::PlaySound("bonus_using");
    _onBuyClicked(*_setData);
}

void ShopBonusSetListItemView::MoveBonus(const BonusData& data) const {
    Node& icon = _bonusItem.Instantiate(RewardEffects::FlightLayer(GetNode()));
    icon.Require<BonusUiViewSmall>().Setup(data);
    icon.SetPosition(GetNode().Position());
    RewardEffects::Fly(icon, {.target = RewardTarget::Bonuses, .scatter = ScatterPixels});
}

} // namespace Vorsa
