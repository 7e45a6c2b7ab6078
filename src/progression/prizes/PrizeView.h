#pragma once

#include "engine/content/Config.h"
#include "engine/scene/Component.h"
#include "progression/prizes/PrizeItem.h"

namespace Vorsa {

class BonusUiViewSmall;
class Image;
class Label;
struct PremProductsInfo;

/// The picture of one side of a prize. `PrizesView` chooses among the four kinds below.
class PrizeView : public Component {
public:
    virtual void SetPrizeItem(const PrizeItem& prize) = 0;

protected:
    Ref<Image> _image;
    BOOST_DESCRIBE_CLASS(PrizeView, (Component), (), (_image), ())
};

class DiamondPrizeView : public PrizeView {
public:
    void SetPrizeItem(const PrizeItem& prize) override;

    BOOST_DESCRIBE_CLASS(DiamondPrizeView, (PrizeView), (), (), ())
};

/// Shows the first of the prize's bonuses; a `BonusUiView` on the same node adds its details.
class BonusPrizeView : public PrizeView {
public:
    void SetPrizeItem(const PrizeItem& prize) override;

private:
    Ref<BonusUiViewSmall> _bonusView;
    Ref<Label> _countText; ///< optional
    BOOST_DESCRIBE_CLASS(BonusPrizeView, (PrizeView), (), (), (_bonusView, _countText))
};

class PackPrizeView : public PrizeView {
public:
    /// The piece of the sheet `Prizes` that fits the contents. Throws `std::invalid_argument` when none does.
    static std::string_view PictureName(const PrizeItem& prize);

    void SetPrizeItem(const PrizeItem& prize) override;

    BOOST_DESCRIBE_CLASS(PackPrizeView, (PrizeView), (), (), ())
};

class PremPrizeView : public PrizeView {
public:
    void SetPrizeItem(const PrizeItem& prize) override;

private:
    Config<PremProductsInfo> _productsInfo;
    BOOST_DESCRIBE_CLASS(PremPrizeView, (PrizeView), (), (), (_productsInfo))
};

} // namespace Vorsa
