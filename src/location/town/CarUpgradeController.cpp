/*
 * Supplies the boat's side of an upgrade line: its balance and price are in details, and its level
 * picks the one piece to show.
 */
#include "location/town/CarUpgradeController.h"

#include "core/messages/MessageKeys.h"
#include "economy/wallet/PlayerState.h"
#include "engine/tween/Tweens.h"

namespace Vorsa {

CarUpgradeController::CarUpgradeController()
    : UpgradeLine(CityUpgradeType::Boat, MessageKeys::DetailsValueChanged, 1) {}

double CarUpgradeController::Balance() const { return PlayerState::GetDetailsCount(); }

void CarUpgradeController::Pay(double price) { PlayerState::AppendDetailsCount(-price); }

void CarUpgradeController::ShowLevel(int level) {
    for (int index = 0; index < PiecesCount(); ++index) Piece(index).SetActive(index == level);
    // An exception at level 3 stays visible at levels 0 to 2 and is hidden from 3 on.
    for (const UpgradeExceptions& exception : _exceptions) exception.upgrade->SetActive(level < exception.level);
}

void CarUpgradeController::UnlockUpgrade(int level) {
    _puffEffect.Instantiate(&GetNode()).SetPosition(Piece(level).Position());
    Tweens::Punch(Piece(level), 0.2F, 0.6F);
}

} // namespace Vorsa
