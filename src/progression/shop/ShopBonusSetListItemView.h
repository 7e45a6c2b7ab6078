#pragma once

#include "engine/content/Config.h"
#include "engine/content/Template.h"
#include "engine/scene/Component.h"

#include <functional>

namespace Vorsa {

class Button;
class Image;
class Label;
struct BonusData;
struct BonusSetData;
struct BonusesSetup;

/// A pack of three bonuses on sale, with what they would cost one by one.
class ShopBonusSetListItemView : public Component {
public:
    using Data = BonusSetData;
    using Handler = std::function<void(const BonusSetData&)>;

    /// The pack must outlive the view.
    void Setup(const BonusSetData& set, Handler onBuyClicked);

private:
    void OnCreated() override;
    void OnBuyClicked();
    void MoveBonus(const BonusData& data) const;

    Ref<Label> _priceText;
    Ref<Label> _oldPriceText;
    Ref<Button> _buyButton;
    Ref<Image> _fullImage;
    Config<BonusesSetup> _bonusesSetup;
    Template _bonusItem;

    const BonusSetData* _setData = nullptr;
    Handler _onBuyClicked;

    BOOST_DESCRIBE_CLASS(ShopBonusSetListItemView, (Component), (), (),
                         (_priceText, _oldPriceText, _buyButton, _fullImage, _bonusesSetup, _bonusItem))
};

} // namespace Vorsa
