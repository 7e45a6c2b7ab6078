/*
 * Fills the dialog for one sale and routes the sell button to the caller's handler, without
 * touching the money or the manager itself.
 */
#include "location/managers/SellManagerDialog.h"

#include "core/text/LargeNumber.h"
#include "economy/setup/ManagersViewSetup.h"
#include "engine/render/Image.h"
#include "engine/render/Label.h"
#include "engine/ui/Button.h"
#include "ui/localization/LocalizedText.h"

namespace Vorsa {

SellManagerDialog& SellManagerDialog::Setup(const ManagersViewSetup& viewSetup, std::shared_ptr<Manager> manager,
                                            double price, SellManagerHandler onSellClicked) {
    // Read the manager here: the lambda below takes the pointer over.
    _faceIcon->picture = viewSetup.GetViewProperties(manager->ViewType).FaceIcon;
    _nameText->SetText(manager->NameKey);
    _descriptionText->SetText("SellManagerDialog_price_text");
    _priceText->SetText(LargeNumber::ToString(price));

    // A second Setup replaces the first; without this removal one click would run both handlers.
    _sellButton->Clicked.Remove(this);
    _sellButton->Clicked.Add(this, [this, manager = std::move(manager), price, sell = std::move(onSellClicked)] {
        sell(*this, manager, price);
    });
    return *this;
}

} // namespace Vorsa
