/*
 * Fits the shared purchase in UpgradeLine to diamonds, which the wallet counts in whole numbers.
 */
#include "location/town/FarmController.h"

#include "core/messages/MessageKeys.h"
#include "core/messages/Messenger.h"
#include "economy/wallet/PlayerState.h"
#include "engine/math/Saturate.h"
#include "engine/tween/Tweens.h"

#include <cmath>

namespace Vorsa {

FarmController::FarmController() : UpgradeLine(CityUpgradeType::Farm, MessageKeys::DiamondsUpdated, 0) {}

// Drops the fraction, so that a price of 12.9 is shown, compared and charged as 12.
double FarmController::Price() const { return std::trunc(UpgradeLine::Price()); }

double FarmController::Balance() const { return static_cast<double>(PlayerState::GetDiamondsCount()); }

void FarmController::Pay(double price) {
    PlayerState::AppendDiamondsCount(SaturateCast<int64_t>(-price), HardCurrencyChangeValueType::BUY,
                                     HardCurrencyChangeReason::upgrade_farm);
}

void FarmController::ShowLevel(int level) {
    for (int index = 0; index < PiecesCount(); ++index) Piece(index).SetActive(index < level);
    // Has to follow the loop above, which switches these pieces on. A 3 in the list hides
    // Piece(1), that of level 2, from level 3 on. Entries must be at least 2, or the index turns
    // negative.
    for (const int replacing : _exceptions) {
        if (replacing <= level) Piece(replacing - 2).SetActive(false);
    }
}

void FarmController::UnlockUpgrade(int level) {
    _puffEffect.Instantiate(&GetNode()).SetPosition(Piece(level - 1).Position());
    Tweens::Punch(Piece(level - 1), 0.3F, 0.6F);
    Messenger::Broadcast(MessageKeys::FarmUpgraded);
}

} // namespace Vorsa
