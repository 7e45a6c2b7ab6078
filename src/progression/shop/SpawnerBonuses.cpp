/*
 * Builds one shop row for each bonus of the catalogue and carries out the purchase when a row asks
 * for it. The purchase is static and holds no state: it checks the diamonds, takes them, stores a
 * new bonus and then announces it.
 */
#include "progression/shop/SpawnerBonuses.h"

#include "core/Context.h"
#include "core/data/DataHelper.h"
#include "core/messages/MessageKeys.h"
#include "core/messages/Messenger.h"
#include "economy/records/Bonus.h"
#include "economy/setup/BonusesSetup.h"
#include "economy/wallet/PlayerState.h"
#include "location/hud/NoMoneyDialog.h"
#include "progression/prizes/RewardEffects.h"
#include "progression/shop/ShopBonusListItemView.h"

namespace Vorsa {

void SpawnerBonuses::SpawnBonusesInParent() const {
    for (const BonusData& data : _bonusesSetup->BonusesData)
        _itemTemplate.Instantiate<ShopBonusListItemView>(_bonusSpawnParent.Get()).Setup(data, OnBuyBonusClicked);
}

void SpawnerBonuses::OnBuyBonusClicked(const BonusData& data) {
    // A balance equal to the price is enough.
    if (PlayerState::GetDiamondsCount() < data.DiamondsPrice) return NoMoneyDialog::ReportNoDiamonds();
    PlayerState::AppendDiamondsCount(-data.DiamondsPrice, HardCurrencyChangeValueType::BUY,
                                     HardCurrencyChangeReason::buy_bonus);
    const auto bonus = std::make_shared<Bonus>(data);
    Context::DataHelper().Set(bonus);
    RewardEffects::PlayTakeSound();
    // Sent last, so that listeners find the diamonds spent and the bonus stored.
    Messenger::Broadcast(MessageKeys::BonusPurchased, Bundle().Set(MessageKeys::BonusValue, bonus));
}

} // namespace Vorsa
