#pragma once

#include "engine/scene/Component.h"
#include "ui/lists/ItemPools.h"

namespace Vorsa {

/// Keeps a copy of one of several samples under its node for each item of an adapter, in the items' order; a layout
/// beside it places them.
class TypedListView : public Component {
public:
    using IListAdapter = ITypedListAdapter;

    /// The adapter must outlive the list.
    void SetAdapter(IListAdapter* adapter);
    void UpdateCreateItems();

    /// For an adapter whose data has already changed.
    void OnItemsChanged() { UpdateCreateItems(); }
    void OnItemAdded() { SetupItem(_adapter->GetItemsCount() - 1); }
    void OnItemChanged(int position);
    void OnItemRemoved(int position) { FreeItemView(position); }

private:
    void OnStart() override;
    void SetupItem(int position);
    void FreeItemView(int position);

    std::vector<Ref<Node>> _itemSamples;
    IListAdapter* _adapter = nullptr;
    ItemPools _freeItems;
    std::vector<ItemPools::ViewData> _usedItems;
    BOOST_DESCRIBE_CLASS(TypedListView, (Component), (), (), (_itemSamples))
};

} // namespace Vorsa
