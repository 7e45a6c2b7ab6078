#pragma once

#include "engine/content/Config.h"
#include "engine/content/Template.h"
#include "engine/scene/Component.h"
#include "progression/prizes/PrizeItem.h"

#include <functional>
#include <string_view>

namespace Vorsa {

class LocalizedText;
class LocationDataContainer;
class PrizeContentsView;
class PrizeView;
struct BonusesSetup;
struct PremProductsInfo;

/// Shows a prize and grants it, once for each `Setup`. The grant is immediate; the icons that fly off only show it.
class PrizesView : public Component {
public:
    /// Throws `std::out_of_range` for an empty prize. The callback runs when the last icon has landed.
    void Setup(const PrizeItem& prize, std::function<void()> onAllMovesCompleted = {});
    /// Shows nothing and has nothing to grant.
    void Clear();
    /// Whether this call granted the prize.
    bool CollectPrize();

private:
    void ShowPack();
    void Show(PrizeView& view);
    void Describe(std::string text);
    double MoneyAmount() const;

    void GrantDiamonds();
    void GrantMoney();
    void GrantBonuses();
    void GrantChests();
    void PresentPremPack();

    Node& LaunchIcon(const Template& icon, std::string_view target);
    void LaunchChest(ChestType type);
    std::function<void()> BeginMove();

    Ref<PrizeView> _diamondView;
    Ref<PrizeView> _bonusView;
    Ref<PrizeView> _packView;
    Ref<PrizeView> _premView;
    Ref<LocalizedText> _descriptionText; ///< optional
    /// Optional; lists a pack that the description leaves blank.
    Ref<PrizeContentsView> _contentsView;
    Config<BonusesSetup> _bonusesSetup;
    Config<PremProductsInfo> _productsInfo;
    Config<LocationDataContainer> _locationDataContainer;
    Template _diamondIcon;
    Template _bonusIcon;
    Template _chestIcon;
    Template _moneyIcon;
    /// How far the icons spread before they set off, in pixels.
    float _scatter = 280;

    PrizeItem _prize;
    std::function<void()> _onAllMovesCompleted;
    int _movesCount = 0;
    bool _collected = true;

    BOOST_DESCRIBE_CLASS(PrizesView, (Component), (), (),
                         (_diamondView, _bonusView, _packView, _premView, _descriptionText, _contentsView,
                          _bonusesSetup, _productsInfo, _locationDataContainer, _diamondIcon, _bonusIcon, _chestIcon,
                          _moneyIcon, _scatter))
};

} // namespace Vorsa
