/*
 * Adds to the shared work cycle of the partners who stay in place. The money man keeps a separate
 * press and the bag in his hands in step with his own clips, the boxers replace the single work
 * clip with two chained bouts, and the hostage guards his work against a reset.
 */
#include "location/premium/ImmovablePartners.h"

#include "engine/figure/Figure.h"

namespace Vorsa {

void MoneyManController::Idle() {
    ShowHeldBag(false);
    PremiumImmovableAccompliceController::Idle();
}

void MoneyManController::MakeMoney() {
    _skeletonAnimation->mirrored = true;
    ShowHeldBag(true);
    Figure& press = *_skeletonMachineAnimation;
    // Fits one run of the press to the work: a clip of 2 seconds over 4 seconds of work plays at 2
    // / 4 = 0.5.
    press.Loop("animation", {.timeScale = press.ClipLength("animation") / WorkSeconds()});
    PremiumImmovableAccompliceController::MakeMoney();
}

void MoneyManController::DropBag() {
    _skeletonAnimation->mirrored = false;
    PremiumImmovableAccompliceController::DropBag();
}

void MoneyManController::OnRobberyEnd() {
    ResetPose(*_skeletonMachineAnimation);
    PremiumImmovableAccompliceController::OnRobberyEnd();
}

void MoneyManController::ShowHeldBag(bool shown) const {
    for (const std::string_view slot : {"bag_1", "bag2"}) _skeletonAnimation->SetSlotAlpha(slot, shown ? 1 : 0);
}

void PremiumBoxersController::MakeMoney() {
    // A change of manager may restart the fight in its second bout.
    ShowPurse(false);
    // The bouts are chained by callbacks, and only the end of the second reports the robbery as
    // over.
    Attack([this] {
        ResetPose(*_skeletonAnimation);
        ShowPurse(true);
        Attack([this] { OnRobberyEnd(); });
    });
}

void PremiumBoxersController::Attack(Then then) const {
    // A robbery of 10 seconds with the default of 2 gives each bout 5. MakeMoney always chains two
    // bouts, so the total equals the duration only while the divisor is 2.
    PlayFor(MakeMoneyAnimName(), _robberyDuration / _attackAnimationsInCycle, std::move(then));
}

void PremiumBoxersController::BagState(bool value) {
    ShowPurse(false);
    PremiumImmovableAccompliceController::BagState(value);
}

void PremiumBoxersController::ShowPurse(bool shown) const {
    for (const std::string_view slot : {"bag_2", "bag3"}) _skeletonAnimation->SetSlotAlpha(slot, shown ? 1 : 0);
}

void PremiumHostageController::SetStartPos() {
    // Only the end of this work sends the waiting robber home, so it is never cut short.
    if (!_working) Idle();
}

void PremiumHostageController::MakeMoney() {
    _working = true;
    PremiumImmovableAccompliceController::MakeMoney();
}

void PremiumHostageController::OnRobberyEnd() {
    _working = false;
    PremiumImmovableAccompliceController::OnRobberyEnd();
}

} // namespace Vorsa
