/*
 * Lays out items along one axis from the sizes of their samples, and keeps copies in a map by
 * position. SetupParentSize turns the adapter's items into _edges, from which visibility and
 * placing are worked out, so it must run after the data changes and before either. Scrolling frees
 * the copies that left the view and creates those that entered it. When every item is forced
 * visible, scrolling changes nothing.
 */
#include "ui/lists/OptimizedTypedListView.h"

#include "engine/ui/ScrollView.h"

namespace Vorsa {

namespace {

/// The share of the view's length, beyond each of its ends, in which items already count as visible.
constexpr float Margin = 0.05f;

} // namespace

void OptimizedTypedListView::OnCreated() {
    _scrollRect->Scrolled.Add(this, &OptimizedTypedListView::UpdateVisibleItems);
}

void OptimizedTypedListView::OnStart() {
    for (const Ref<Node>& sample : _itemSamples) sample->SetActive(false);
    OnItemsChanged();
}

void OptimizedTypedListView::SetAdapter(IListAdapter* adapter) {
    _adapter = adapter;
    OnItemsChanged();
}

// Frees every copy first, since any position may now have another type.
void OptimizedTypedListView::OnItemsChanged() {
    if (!_adapter) return;
    while (!_usedItemsByPosition.empty()) FreeItemView(_usedItemsByPosition.begin()->first);
    SetupParentSize();
    CreateMissingItems();
}

void OptimizedTypedListView::OnItemChanged(int position) {
    SetupParentSize();
    FreeItemView(position);
    // Shifting by 0 renumbers nothing but places all copies again, as a new type may have another
    // length and move the items after it.
    ShiftItems(position, 0);
    CreateMissingItems();
}

void OptimizedTypedListView::OnItemAdded(int position) {
    SetupParentSize();
    ShiftItems(position, 1);
    UpdateVisibleItems();
}

void OptimizedTypedListView::OnItemRemoved(int position) {
    // The removed item's copy goes first, so its number is free for the next: of copies 2, 3 and
    // 4, removing 3 leaves 2 and turns 4 into 3.
    FreeItemView(position);
    SetupParentSize();
    ShiftItems(position, -1);
    UpdateVisibleItems();
}

void OptimizedTypedListView::SetupParentSize() {
    // Holds one edge more than there are items: lengths 100, 50 and 100 give 0, 100, 150 and 250,
    // so Count is 3 and the content is 250 long.
    _edges = {0};
    for (int position = 0; position < _adapter->GetItemsCount(); ++position) {
        const Ref<Node>& sample = _itemSamples.at(static_cast<size_t>(_adapter->GetViewTypeNumber(position)));
        _edges.push_back(_edges.back() + sample->Size()[Axis()]);
    }
    glm::vec2 size = GetNode().Size();
    size[Axis()] = _edges.back();
    GetNode().SetSize(size);
}

void OptimizedTypedListView::UpdateVisibleItems() {
    if (_isForceVisible) return;
    // Frees before creating, so that copies leaving the view can serve the items entering it.
    for (int position = 0; position < Count(); ++position)
        if (!IsItemVisible(position)) FreeItemView(position);
    CreateMissingItems();
}

void OptimizedTypedListView::CreateMissingItems() {
    for (int position = 0; position < Count(); ++position) {
        if (_usedItemsByPosition.contains(position) || !IsItemVisible(position)) continue;
        const ViewData view = _freeItems.Obtain(_adapter->GetViewTypeNumber(position), _itemSamples, GetNode());
        _usedItemsByPosition[position] = view;
        SetupItemPosition(position, *view.ItemView);
        _adapter->SetupView(position, view.ViewType, *view.ItemView);
    }
}

bool OptimizedTypedListView::IsItemVisible(int position) const {
    if (_isForceVisible) return true;
    const auto index = static_cast<size_t>(position);
    const float half = (_edges[index + 1] - _edges[index]) / 2;
    const float middle = Middle(position) - _scrollRect->Offset();
    const float view = _scrollRect->GetNode().Size()[Axis()];
    // Compares the item's two ends with the view widened by the margin. In a view 400 long the
    // margin is 20: unscrolled and unscaled, an item from 410 to 510 is visible, one from 430 to
    // 530 is not.
    return middle + half > -Margin * view && middle - half < (1 + Margin) * view;
}

void OptimizedTypedListView::FreeItemView(int position) {
    // A position without a copy is no error: extract then gives an empty record and nothing is
    // freed.
    if (const auto record = _usedItemsByPosition.extract(position)) _freeItems.Free(record.mapped());
}

void OptimizedTypedListView::ShiftItems(int from, int by) {
    // Built as a new map, so that a renumbered copy can't overwrite one not yet moved. Adding at 3
    // turns 3 and 4 into 4 and 5 and leaves 3 open for CreateMissingItems.
    std::map<int, ViewData> shifted;
    for (const auto& [position, view] : _usedItemsByPosition)
        shifted[position < from ? position : position + by] = view;
    _usedItemsByPosition = std::move(shifted);
    for (const auto& [position, view] : _usedItemsByPosition) SetupItemPosition(position, *view.ItemView);
}

void OptimizedTypedListView::SetupItemPosition(int position, Node& item) const {
    // A vertical list runs downwards, hence the minus: a middle of 125 is placed at y -125.
    item.SetAt(Axis() == 0 ? glm::vec2(Middle(position), 0) : glm::vec2(0, -Middle(position)));
}

float OptimizedTypedListView::Middle(int position) const {
    const auto index = static_cast<size_t>(position);
    return (_edges.at(index) + _edges.at(index + 1)) / 2 * (Axis() == 0 ? 1 : _resizedFactorY);
}

} // namespace Vorsa
