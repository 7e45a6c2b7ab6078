/*
 * Keeps a row of copies in step with an adapter, the index in _items being the adapter's position.
 * Copies no longer needed go to the pool and are taken from there again.
 */
#include "ui/lists/ListView.h"

namespace Vorsa {

void ListView::OnStart() {
    _itemSample->SetActive(false);
    UpdateCreateItems();
}

void ListView::SetAdapter(IListAdapter* adapter) {
    _adapter = adapter;
    UpdateCreateItems();
}

void ListView::UpdateCreateItems() {
    if (!_adapter) return;
    // With 3 copies and 5 items, positions 0 to 2 are refilled, then 3 and 4 appended; with 1
    // item, copies 2 and 1 are put away.
    for (int i = 0; i < _adapter->GetItemsCount(*this); ++i) {
        if (i == std::ssize(_items)) AppendItem();
        OnItemChanged(i);
    }
    while (std::ssize(_items) > _adapter->GetItemsCount(*this)) OnItemRemoved(static_cast<int>(_items.size()) - 1);
}

// The adapter must already count the new item, which has to be its last: at a count of 5, position
// 4 is filled.
void ListView::OnItemAdded() { _adapter->SetupView(_adapter->GetItemsCount(*this) - 1, AppendItem(), *this); }

void ListView::OnItemChanged(int position) {
    _adapter->SetupView(position, *_items.at(static_cast<size_t>(position)).ItemView, *this);
}

void ListView::OnItemRemoved(int position) {
    // Freed before the erase, since the argument refers into the vector.
    _freeItems.Free(_items.at(static_cast<size_t>(position)));
    _items.erase(_items.begin() + position);
}

Node& ListView::AppendItem() { return *_items.emplace_back(_freeItems.Obtain(0, {_itemSample}, GetNode())).ItemView; }

} // namespace Vorsa
