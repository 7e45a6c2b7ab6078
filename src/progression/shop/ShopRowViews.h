#pragma once

#include "progression/shop/ShopBonusListItemView.h"
#include "progression/shop/ShopBonusSetListItemView.h"

#include <span>

namespace Vorsa {

/// A fixed row of item views.
template <class ItemView> class ShopRowView : public Component {
public:
    /// Fills the views in order and hides the rest. There must be a view for each entry.
    void Setup(std::span<const typename ItemView::Data> entries, const typename ItemView::Handler& onBuyClicked) {
        for (size_t i = 0; i < _views.size(); ++i) _views[i]->GetNode().SetActive(i < entries.size());
        for (size_t i = 0; i < entries.size(); ++i) _views.at(i)->Setup(entries[i], onBuyClicked);
    }

private:
    std::vector<Ref<ItemView>> _views;
    BOOST_DESCRIBE_CLASS(ShopRowView, (Component), (), (), (_views))
};

class ShopBonusRowItemView : public ShopRowView<ShopBonusListItemView> {
    BOOST_DESCRIBE_CLASS(ShopBonusRowItemView, (ShopRowView<ShopBonusListItemView>), (), (), ())
};

class ShopBonusSetRowItemView : public ShopRowView<ShopBonusSetListItemView> {
    BOOST_DESCRIBE_CLASS(ShopBonusSetRowItemView, (ShopRowView<ShopBonusSetListItemView>), (), (), ())
};

} // namespace Vorsa
