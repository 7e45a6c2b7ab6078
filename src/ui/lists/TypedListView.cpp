/*
 * Keeps a copy for every item of an adapter, in the adapter's order. SetupItem and FreeItemView
 * change _usedItems and the child order together, so that an index means the same item in both. A
 * full update empties the list and fills it from position 0 upwards.
 */
#include "ui/lists/TypedListView.h"

#include <stdexcept>

namespace Vorsa {

void TypedListView::OnStart() {
    for (const Ref<Node>& sample : _itemSamples) sample->SetActive(false);
    UpdateCreateItems();
}

void TypedListView::SetAdapter(IListAdapter* adapter) {
    _adapter = adapter;
    UpdateCreateItems();
}

void TypedListView::UpdateCreateItems() {
    if (!_adapter) return;
    while (!_usedItems.empty()) FreeItemView(static_cast<int>(_usedItems.size()) - 1);
    for (int position = 0; position < _adapter->GetItemsCount(); ++position) SetupItem(position);
}

// The copy is exchanged rather than refilled, since the item's type may have changed.
void TypedListView::OnItemChanged(int position) {
    FreeItemView(position);
    SetupItem(position);
}

void TypedListView::SetupItem(int position) {
    // A position equal to the size appends. Tested before a copy is obtained, so a refused one
    // leaves no shown copy outside _usedItems.
    if (position < 0 || position > std::ssize(_usedItems)) throw std::out_of_range("no such place in the list");
    const ItemPools::ViewData view = _freeItems.Obtain(_adapter->GetViewTypeNumber(position), _itemSamples, GetNode());
    _usedItems.insert(_usedItems.begin() + position, view);
    // A reused copy may stand anywhere among the children, so its place is set each time.
    view.ItemView->SetSiblingIndex(static_cast<size_t>(position));
    _adapter->SetupView(position, view.ViewType, *view.ItemView);
}

void TypedListView::FreeItemView(int position) {
    // Copied out, since the erase would leave a reference dangling.
    const ItemPools::ViewData view = _usedItems.at(static_cast<size_t>(position));
    _usedItems.erase(_usedItems.begin() + position);
    _freeItems.Free(view);
    // Spares go last, so that an item's position stays its child index.
    view.ItemView->SetSiblingIndex(GetNode().ChildCount());
}

} // namespace Vorsa
