/*
 * Shows one vehicle's shop numbers and reports a press on its button. The shop answers by storing
 * the choice and refilling the cards.
 */
#include "minigames/escape/ItemScr.h"

#include "engine/render/Image.h"
#include "engine/render/Label.h"
#include "engine/ui/Button.h"
#include "minigames/escape/GD.h"
#include "ui/localization/LocalizedText.h"

namespace Vorsa {

void ItemScr::OnLoaded() { _button->Clicked.Add(this, &ItemScr::PressBut); }

void ItemScr::ChangeData(size_t vehicle) {
    itemNum = vehicle;
    const GD& data = GD::Current();
    const bool chosen = vehicle == data.curPers;
    // `at` throws if the shop's numbers have not been filled for this vehicle, so `CreateShopData`
    // has to run first.
    _manoeuvre->SetText(std::to_string(data.persManevr.at(vehicle)));
    _speed->SetText(std::to_string(data.persSpeed.at(vehicle)));
    _button->animated = !chosen;
    _button->GetNode().Require<Image>().picture = butPics[chosen ? 0 : 1];
    _buttonText->SetText(chosen ? "Escape_0_active" : "Escape_1_not_active");
}

void ItemScr::PressBut() {
    if (itemNum != GD::Current().curPers) Chosen(itemNum);
}

} // namespace Vorsa
