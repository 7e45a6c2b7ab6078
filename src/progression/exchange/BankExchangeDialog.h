#pragma once

#include "engine/content/Config.h"
#include "ui/dialogs/Dialog.h"

namespace Vorsa {

class Button;
class Label;
class LocationDataContainer;

/// Exchanges a chosen share of the player's diamonds for money, at the price shown when the choice was made.
class BankExchangeDialog : public Dialog {
public:
    /// A step is a twentieth of the diamonds held, and at least one.
    void Less() { Step(-1); }
    void More() { Step(1); }
    /// Asks for confirmation.
    void OnBuyClicked();

private:
    void OnStart() override;
    void Step(int direction);
    void Choose(int64_t diamonds);
    void UpdateMoneyValue(int64_t diamonds);

    Ref<Label> _diamondsValueText;
    Ref<Label> _moneyValueText;
    Ref<Button> _lessButton;
    Ref<Button> _moreButton;
    Ref<Button> _completeButton;
    Config<LocationDataContainer> _locationDataContainer;

    int64_t _value = 0;
    double _moneyValue = 0;

    BOOST_DESCRIBE_CLASS(BankExchangeDialog, (Dialog), (), (),
                         (_diamondsValueText, _moneyValueText, _lessButton, _moreButton, _completeButton,
                          _locationDataContainer))
};

} // namespace Vorsa
