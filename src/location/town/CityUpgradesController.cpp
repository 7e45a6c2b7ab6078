/*
 * Gives the shared purchase in UpgradeLine its money side and its buildings. Upgrade there calls
 * Pay, ShowLevel and UnlockUpgrade in that order, so the new building is already switched on when
 * its drop begins. CityUpgraded goes out at once, without waiting for the landing, and
 * CityController refreshes its figures on it.
 */
#include "location/town/CityUpgradesController.h"

#include "core/Context.h"
#include "core/audio/SoundPlayer.h"
#include "core/messages/MessageKeys.h"
#include "core/messages/Messenger.h"
#include "economy/wallet/PlayerState.h"
#include "engine/tween/Tweens.h"

namespace Vorsa {

CityUpgradesController::CityUpgradesController() : UpgradeLine(CityUpgradeType::City, MessageKeys::MoneyUpdated, 0) {}

double CityUpgradesController::Balance() const { return PlayerState::GetMoneyCount(); }

void CityUpgradesController::Pay(double price) { PlayerState::AppendMoneyCount(-price); }

void CityUpgradesController::ShowLevel(int level) {
    for (int index = 0; index < PiecesCount(); ++index) Piece(index).SetActive(index < level);
}

void CityUpgradesController::UnlockUpgrade(int level) {
    constexpr float DropHeight = 6;
    constexpr float DropSeconds = 0.4F;
    Node* building = &Piece(level - 1);
    const glm::vec2 rest = building->LocalPosition();
    // Level 3 lifts Piece(2) by 6 and lets it fall back to its resting height.
    building->SetLocalPosition(rest + glm::vec2(0, DropHeight));
    Tweens::LocalMoveY(*building, rest.y, DropSeconds).SetEase(Ease::Linear).OwnedBy(this).OnComplete([this, building] {
        _explosionPref.Instantiate(building);
        Tweens::Punch(*building, 0.15F, 0.4F);
        Context::SoundPlayer().PlaySound("stamp", MasterMixerGroup::SFX, 0.4F);
    });
    Messenger::Broadcast(MessageKeys::CityUpgraded);
}

} // namespace Vorsa
