/*
 * Declares a confirmation dialog that Setup fills before it is used, and that hands the manager
 * and the price back through a handler on a click.
 */
#pragma once

#include "ui/dialogs/Dialog.h"

#include <memory>

namespace Vorsa {

class Image;
class Label;
class LocalizedText;
class ManagersViewSetup;
struct Manager;

/// Asks whether to sell a manager. The handler pays, and hides the dialog.
class SellManagerDialog : public Dialog {
public:
    using SellManagerHandler =
        std::function<void(SellManagerDialog& dialog, std::shared_ptr<Manager> manager, double price)>;

    // Returns the dialog for chaining. The price is both shown and passed to the handler, so the
    // two agree.
    SellManagerDialog& Setup(const ManagersViewSetup& viewSetup, std::shared_ptr<Manager> manager, double price,
                             SellManagerHandler onSellClicked);

private:
    Ref<Image> _faceIcon;
    Ref<LocalizedText> _nameText;
    Ref<LocalizedText> _descriptionText;
    Ref<Label> _priceText;
    Ref<Button> _sellButton;
    BOOST_DESCRIBE_CLASS(SellManagerDialog, (Dialog), (), (),
                         (_faceIcon, _nameText, _descriptionText, _priceText, _sellButton))
};

} // namespace Vorsa
