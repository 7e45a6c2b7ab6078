/*
 * Draws one milestone's reward as not yet earned, waiting or taken, and pays its diamonds when the
 * button is pressed. Setup works the state out from the caller's flag and the stored mark, so Take
 * writes the mark first and then runs Setup again to redraw.
 */
#include "progression/daily/DailyPrizeExtraRewardView.h"

#include "economy/wallet/PlayerState.h"
#include "engine/render/Image.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "progression/prizes/RewardEffects.h"

namespace Vorsa {

void DailyPrizeExtraRewardView::OnStart() { _takeButton->Clicked.Add(this, &DailyPrizeExtraRewardView::Take); }

void DailyPrizeExtraRewardView::Setup(bool achieved) {
    _achieved = achieved;
    const bool taken = achieved && DailyPrizeUtils::IsExtraRewardCollected(RewardType);
    const bool waiting = achieved && !taken;
    _icon->picture = waiting ? _currentSprite : taken ? _takenSprite : _defaultSprite;
    _shine->SetActive(waiting);
    _takeButton->GetNode().SetActive(waiting);
    _takenSign->SetActive(taken);
    _extraView->SetActive(!taken);
}

void DailyPrizeExtraRewardView::Take() {
    // The calendar also calls this for its whole list of extra rewards on the last day of a run,
    // so one that is not achieved or is already taken has to drop out here unpaid.
    if (!_achieved || DailyPrizeUtils::IsExtraRewardCollected(RewardType)) return;
    DailyPrizeUtils::SetExtraRewardCollected(RewardType);
    Setup(true);
    PlayerState::AppendDiamondsCount(_diamondsCount, HardCurrencyChangeValueType::DAIILY_PRIZE, "achieved_extra_day");
    PlayTakenAnimation();
}

void DailyPrizeExtraRewardView::PlayTakenAnimation() const {
    RewardEffects::PlaySound("diamond");
    _animatedIcon->GetNode().SetScale(0);
    Tweens::Scale(_animatedIcon->GetNode(), 1.4f, 0.5f);
    Tweens::Fade(*_animatedIcon, 0.75f, 0.25f).SetLoops(2, LoopType::Yoyo);
}

} // namespace Vorsa
