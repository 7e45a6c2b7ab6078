/*
 * Runs the cycle of a partner who stays in place, with the bag's visibility as its only state.
 * Work leads through MakeMoney() and DropBag() to OnRobberyEnd(), which shows the bag and idles;
 * OnRobberGotBag() hides it and starts work again.
 */
#include "location/premium/PremiumImmovableAccompliceController.h"

#include "engine/figure/Figure.h"

namespace Vorsa {

void PremiumImmovableAccompliceController::SetStartPos() {
    // A bag still waiting means the last work has not been collected, so a change of manager must
    // not start more.
    if (_premiumBag->IsActive())
        Idle();
    else
        Mine();
}

void PremiumImmovableAccompliceController::Idle() {
    _skeletonAnimation->Loop(IdleAnimName(), {.timeScale = _currentTimeScale});
}

void PremiumImmovableAccompliceController::MakeMoney() {
    // A robbery of 6 s at a time scale of 2 gives 3 s of work.
    PlayFor(MakeMoneyAnimName(), WorkSeconds(), [this] { DropBag(); });
}

void PremiumImmovableAccompliceController::DropBag() {
    if (DropBagAnimName().empty())
        OnRobberyEnd();
    else
        PlayBagClip(DropBagAnimName(), [this] { OnRobberyEnd(); });
}

void PremiumImmovableAccompliceController::OnRobberyEnd() {
    // The base shows the bag first, which makes SetStartPos() choose Idle().
    PremiumAccompliceController::OnRobberyEnd();
    SetStartPos();
}

void PremiumImmovableAccompliceController::OnRobberGotBag() {
    BagState(false);
    Mine();
}

} // namespace Vorsa
