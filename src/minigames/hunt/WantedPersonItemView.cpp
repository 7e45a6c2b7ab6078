/*
 * Shows one person in a row and reports a press on it. The button is wired once at start, while
 * person and handler are replaced by each setup, so reusing a row adds no second listener.
 */
#include "minigames/hunt/WantedPersonItemView.h"

#include "core/Context.h"
#include "core/audio/SoundPlayer.h"
#include "core/text/LargeNumber.h"
#include "engine/render/Image.h"
#include "engine/ui/Button.h"
#include "minigames/hunt/WantedRewardView.h"
#include "minigames/hunt/WantedSetup.h"
#include "ui/localization/LocalizedText.h"

namespace Vorsa {

void WantedPersonItemView::OnStart() {
    _selectButton->Clicked.Add(this, [this] {
        Context::SoundPlayer().PlaySound("manager", MasterMixerGroup::SFXCONST, 0.4f);
        if (_onStartSearchClicked) _onStartSearchClicked(_person);
    });
}

void WantedPersonItemView::Setup(std::shared_ptr<WantedPerson> person, const WantedPersonsViewSetup& viewSetup,
                                 SelectHandler onSelect) {
    // Must not be null: the lines below read the member, because the parameter is empty after the
    // move.
    _person = std::move(person);
    _onStartSearchClicked = std::move(onSelect);
    _faceImage->picture = viewSetup.GetFaceSprite(_person->ViewType);
    _nameText->SetText(_person->Name);
    _priceText->SetExactText("-$" + LargeNumber::ToString(_person->Price));
    _rewardView->Setup(*_person);
}

} // namespace Vorsa
