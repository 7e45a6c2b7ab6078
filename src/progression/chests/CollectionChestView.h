#pragma once

#include "economy/prizes/ChestType.h"
#include "engine/content/Template.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace Vorsa {

class Button;
class CountdownTimer;
class Label;

/// One offer of the laboratory: chests for diamonds, or for a video once in eight hours.
class CollectionChestView : public Component {
public:
    static constexpr char CHEST_LAST_ADS_TIME[] = "chest_last_ads_time";

    void UpdateChestView();

    /// Carries true for a video offer.
    Event<bool> BuyClicked;

private:
    void OnStart() override;
    void UpdateVideoOffer() const;
    void BuyForDiamonds();
    void BuyForVideo();
    void ShowPurchase() const;
    bool IsAffordable() const;
    std::string LastVideoKey() const;

    ChestType _chestType = ChestType::NONE;
    int _count = 1;
    Ref<Label> _priceText;
    Ref<Button> _buyButton;
    bool _isDiamondsPrice = true;
    Ref<CountdownTimer> _countdown;
    /// Shown while the video offer waits.
    Ref<Node> _adsView;
    double _price = 0;
    Template _chestIcon;

    BOOST_DESCRIBE_CLASS(CollectionChestView, (Component), (), (),
                         (_chestType, _count, _priceText, _buyButton, _isDiamondsPrice, _countdown, _adsView, _price,
                          _chestIcon))
};

} // namespace Vorsa
