#pragma once

#include "engine/content/Config.h"
#include "engine/scene/Component.h"

namespace Vorsa {

class Button;
class LocalizedText;
class LocationDataContainer;

/// An offer of money for a fixed price in diamonds; the amount follows from the income when the view starts.
class BuyMoneyView : public Component {
public:
    /// Asks for confirmation.
    void OnBuyClicked() const;

private:
    void OnStart() override;

    Ref<LocalizedText> _countText;
    Ref<LocalizedText> _priceText;
    Ref<Button> _buyButton;
    int64_t _price = 0;
    /// Each is worth sixty diamond prices.
    int64_t _activeIncomeHours = 0;
    Config<LocationDataContainer> _locationDataContainer;
    double _moneyValue = 0;

    BOOST_DESCRIBE_CLASS(BuyMoneyView, (Component), (), (),
                         (_countText, _priceText, _buyButton, _price, _activeIncomeHours, _locationDataContainer))
};

} // namespace Vorsa
