/*
 * Turns a person's reward fields into pictures and numbers, and lends out its icon nodes so that
 * the hunt's scene can send copies of them flying.
 */
#include "minigames/hunt/WantedRewardView.h"

#include "engine/render/Image.h"
#include "location/bonuses/BonusUiView.h"
#include "minigames/hunt/WantedSetup.h"
#include "ui/localization/LocalizedText.h"

namespace Vorsa {

void WantedRewardView::Setup(const WantedPerson& person) {
    _weaponImage->picture = _weaponSetup->TryGetWeaponView(person.WeaponNumber);
    _diamondsRewardText->SetExactText(std::to_string(person.DiamondsReward));
    // With the default limit of 2, one bonus shows only its icon, while two show "2".
    _bonusesCountRewardText->SetExactText(person.BonusesCount < _leastCountShown ? ""
                                                                                 : std::to_string(person.BonusesCount));
    _bonusView->Setup(person.BonusNumber);
}

Node& WantedRewardView::BonusIcon() const { return _bonusView->GetNode(); }

Node& WantedRewardView::WeaponIcon() const { return _weaponImage->GetNode(); }

} // namespace Vorsa
