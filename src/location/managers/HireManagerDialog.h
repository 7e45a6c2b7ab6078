/*
 * Declares the dialog that offers a candidate for hire; Setup gives it contents and a handler, and
 * a listener held between OnEnabled and OnDisabled recolours the price.
 */
#pragma once

#include "economy/records/Manager.h"
#include "engine/math/Color.h"
#include "ui/dialogs/Dialog.h"

namespace Vorsa {

class Image;
class Label;
class LocalizedText;
class ManagersViewSetup;

/// Presents one candidate and a price. The handler checks the money, hires, and hides the dialog.
class HireManagerDialog : public Dialog {
public:
    using HireManagerHandler =
        std::function<void(HireManagerDialog& dialog, ManagerViewType viewType, const std::string& nameKey,
                           const std::string& historyKey, double price)>;

    // May be called again: the new handler then replaces the old one. Returns this dialog for
    // chaining.
    HireManagerDialog& Setup(const ManagersViewSetup& viewSetup, ManagerViewType viewType, const std::string& nameKey,
                             const std::string& historyKey, double price, HireManagerHandler onHireClicked);

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void UpdatePriceColor();

    Ref<Image> _faceIcon;
    Ref<LocalizedText> _nameText;
    Ref<LocalizedText> _historyText;
    Ref<Label> _priceText;
    Ref<Button> _hireButton;
    // The price last given to Setup, kept for the comparison at each money message.
    double _price = 0;
    // The label's colour at creation, used while the price can be paid.
    Color _startColor;
    BOOST_DESCRIBE_CLASS(HireManagerDialog, (Dialog), (), (),
                         (_faceIcon, _nameText, _historyText, _priceText, _hireButton))
};

} // namespace Vorsa
