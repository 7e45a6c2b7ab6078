/*
 * Fills the card from one person's record and, on a press, runs the caller's confirmation at most
 * once before hiding itself.
 */
#include "minigames/hunt/WantedDescriptionDialog.h"

#include "core/text/LargeNumber.h"
#include "engine/render/Image.h"
#include "engine/ui/Button.h"
#include "minigames/hunt/WantedRewardView.h"
#include "minigames/hunt/WantedSetup.h"
#include "ui/localization/LocalizedText.h"

namespace Vorsa {

void WantedDescriptionDialog::Setup(const WantedPerson& person, std::function<void()> onConfirm) {
    _onConfirm = std::move(onConfirm);
    _faceImage->picture = _viewSetup->GetFaceSprite(person.ViewType);
    _nameText->SetText(person.Name);
    _rewardView->Setup(person);
    _price->SetText("wanted_description_price", {LargeNumber::ToString(person.Price)});
}

void WantedDescriptionDialog::OnStart() {
    Dialog::OnStart();
    _confirmButton->Clicked.Add(this, [this] {
        // Emptying the member before the call means that a second press finds nothing to run, so
        // one setup confirms one purchase.
        if (const auto confirm = std::exchange(_onConfirm, nullptr)) confirm();
        Hide();
    });
}

} // namespace Vorsa
