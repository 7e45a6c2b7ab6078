#pragma once

#include "engine/content/Template.h"
#include "engine/scene/Component.h"

#include <functional>

namespace Vorsa {

class BonusUiView;
class Button;
class Label;
struct BonusData;

/// One bonus on sale: its card, its price and the button that buys it.
class ShopBonusListItemView : public Component {
public:
    using Data = BonusData;
    using Handler = std::function<void(const BonusData&)>;

    /// The entry must outlive the view.
    void Setup(const BonusData& data, Handler onBuyClicked);
    /// Flies a copy of the card's picture to the inventory's button.
    void MoveBonus() const;

private:
    void OnCreated() override;
    void OnBuyClicked();

    Ref<Label> _priceText;
    Ref<BonusUiView> _bonusView;
    Ref<Button> _buyButton;
    Template _bonusItem;

    const BonusData* _bonusData = nullptr;
    Handler _onBuyClicked;

    BOOST_DESCRIBE_CLASS(ShopBonusListItemView, (Component), (), (), (_priceText, _bonusView, _buyButton, _bonusItem))
};

} // namespace Vorsa
