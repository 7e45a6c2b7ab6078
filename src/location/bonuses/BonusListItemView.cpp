/*
 * Shows one group of equal bonuses and passes a click on its button to the handler given with the
 * latest UpdateView.
 */
#include "location/bonuses/BonusListItemView.h"

#include "core/messages/Messenger.h"
#include "economy/records/Bonus.h"
#include "engine/render/Label.h"
#include "engine/ui/Button.h"
#include "location/bonuses/BonusUiView.h"
#include "story/tutorial/TutorialMessageKeys.h"
#include "ui/localization/LocalizedText.h"

namespace Vorsa {

void BonusListItemView::OnCreated() {
    // Items without a button have nothing to subscribe to.
    if (!_useButton) return;
    _useButton->Clicked.Add(this, [this] {
        // A copy, because using the bonus refills this very item.
        if (const UseHandler use = _onUseClicked) use(_bonus);
        // Sent once the handler has returned. In the bonuses dialog a rewarded bonus has by then
        // only led to the offer of a video.
        Messenger::Broadcast(TutorialMessageKeys::TutorialApplyBoostBonus);
    });
}

void BonusListItemView::UpdateView(std::shared_ptr<Bonus> bonus, int64_t count, UseHandler onUseClicked) {
    _bonus = std::move(bonus);
    _onUseClicked = std::move(onUseClicked);
    _bonusView->Setup(*_bonus);
    // The count label stands for the whole inventory part: an item that has it needs the button
    // text and the video icon too.
    if (!_countText) return;
    _countText->GetNode().SetActive(count >= 1);
    _countText->SetText("x " + std::to_string(count));
    _getButtonText->SetText(_bonus->IsRewarded ? "INVENTORY_BONUSES_APPLY_BY_REWARD_TEXT"
                                               : "INVENTORY_BONUSES_APPLY_TEXT");
    _videoIcon->SetActive(_bonus->IsRewarded);
}

// Only for items with a button; unlike OnCreated it does not check for one.
void BonusListItemView::EnableUse() { _useButton->interactable = true; }

void BonusListItemView::DisableUse() { _useButton->interactable = false; }

} // namespace Vorsa
