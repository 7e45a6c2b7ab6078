#pragma once

#include "engine/scene/Component.h"
#include "ui/lists/ItemPools.h"

namespace Vorsa {

class ScrollView;

/// The content of a scroll view: sizes itself to an adapter's items, places them, and can keep copies only for those
/// in sight. An item has the size of its sample, which is anchored to the list's start: its top or its left.
class OptimizedTypedListView : public Component {
public:
    using IListAdapter = ITypedListAdapter;
    using ViewData = ItemPools::ViewData;

    enum class Orientation { Horizontal, Vertical };
    BOOST_DESCRIBE_NESTED_ENUM(Orientation, Horizontal, Vertical)

    /// The adapter must outlive the list.
    void SetAdapter(IListAdapter* adapter);
    IListAdapter* Adapter() const { return _adapter; }
    ScrollView& ScrollRect() const { return *_scrollRect; }

    /// For an adapter whose data has already changed. While every item counts as visible, an added item gets its
    /// copy only at the next `OnItemsChanged`.
    void OnItemsChanged();
    void OnItemChanged(int position);
    void OnItemAdded() { OnItemAdded(_adapter->GetItemsCount() - 1); }
    void OnItemAdded(int position);
    void OnItemRemoved(int position);

private:
    void OnCreated() override;
    void OnStart() override;

    void SetupParentSize();
    void UpdateVisibleItems();
    void CreateMissingItems();
    bool IsItemVisible(int position) const;
    void FreeItemView(int position);
    /// Renumbers the copies from a position on, and places them all again.
    void ShiftItems(int from, int by);
    void SetupItemPosition(int position, Node& item) const;

    int Axis() const { return _orientation == Orientation::Horizontal ? 0 : 1; }
    int Count() const { return static_cast<int>(_edges.size()) - 1; }
    /// How far an item's middle lies from the list's start.
    float Middle(int position) const;

    std::vector<Ref<Node>> _itemSamples;
    Ref<ScrollView> _scrollRect;
    Orientation _orientation = Orientation::Vertical;
    bool _isForceVisible = true;
    float _resizedFactorY = 1;

    IListAdapter* _adapter = nullptr;
    ItemPools _freeItems;
    std::map<int, ViewData> _usedItemsByPosition;
    /// The distances from the start at which the items begin, and at which the last one ends.
    std::vector<float> _edges{0};
    BOOST_DESCRIBE_CLASS(OptimizedTypedListView, (Component), (), (),
                         (_itemSamples, _scrollRect, _orientation, _isForceVisible, _resizedFactorY))
};

} // namespace Vorsa
