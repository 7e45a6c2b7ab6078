#pragma once

#include "engine/content/Template.h"
#include "engine/math/Color.h"
#include "engine/render/Picture.h"
#include "engine/scene/Component.h"

namespace Vorsa {

enum class TUTOR_NAME_ID;
class Image;
class Label;
class SwipeOptionButton;

/// The board under the last floor. A swipe to the left asks for the next floor for money, one to the right for
/// diamonds; if the player can pay, the matching handler buys it.
class BuyWorkplaceView : public Component {
public:
    using Handler = std::function<void()>;

    /// With any discount already applied.
    void SetPrices(double moneyPrice, int64_t diamondsPrice);
    void SetBuyClickForMoneyHandler(Handler handler) { _onBuyForMoneyClicked = std::move(handler); }
    void SetBuyClickForDiamondsHandler(Handler handler) { _onBuyForDiamondsClicked = std::move(handler); }
    void SetBuyClickForAdsHandler(Handler handler) { _onBuyForAdsClicked = std::move(handler); }

    void ShowBuyWorkplaceDialog();
    void ShowBuyWorkplaceForDiamondsDialog();
    void BuyByAds();
    /// Shows how to swipe until that tutorial step is finished.
    void EnablePointer(TUTOR_NAME_ID id);

private:
    void OnLoaded() override;
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void CheckPrice();

    Ref<SwipeOptionButton> _buyWorkplaceButton;
    Ref<Label> _moneyPriceText;
    Ref<Label> _diamondsPriceText;
    Ref<Image> _lockImage;
    Template _helpPointer;
    /// On while the money covers the floor.
    Ref<Node> _affordable;
    Picture _openSprite;
    Picture _closedSprite;

    double _moneyPrice = 0;
    int64_t _diamondsPrice = 0;
    double _upgradeDiscountMult = 1;
    Handler _onBuyForMoneyClicked;
    Handler _onBuyForDiamondsClicked;
    Handler _onBuyForAdsClicked;
    Color _moneyColor;
    Color _diamondsColor;
    BOOST_DESCRIBE_CLASS(BuyWorkplaceView, (Component), (), (),
                         (_buyWorkplaceButton, _moneyPriceText, _diamondsPriceText, _lockImage, _helpPointer,
                          _affordable, _openSprite, _closedSprite))
};

} // namespace Vorsa
