/*
 * Gathers a node's active children and has the subclass place them. `Place` first reports the
 * content's length to `AreaFor`, which may resize the node, and only then positions items in the
 * area returned, since that area depends on the new size.
 */
#include "engine/ui/Layout.h"

#include <stdexcept>

namespace Vorsa {

namespace {

// One gap fewer than items: 3 of 100 with gaps of 10 take 3 * 110 - 10 = 320. Without the test,
// none would take -10.
float Span(int count, float each, float gap) { return count > 0 ? static_cast<float>(count) * (each + gap) - gap : 0; }

} // namespace

void Layout::Arrange() {
    _items.clear();
    for (const auto& child : GetNode().Children()) {
        if (!child->IsActive()) continue;
        // An inner layout that fits its content decides its own size, which this one is about to need.
        if (auto* inner = child->Get<Layout>(); inner && inner->fit && inner->IsEnabled()) inner->Arrange();
        _items.push_back(child.get());
    }
    Place(_items);
}

Rect Layout::AreaFor(int axis, float length) const {
    if (fit) {
        glm::vec2 size = GetNode().Size();
        size[axis] = length + 2 * padding[axis];
        GetNode().SetSize(size);
    }
    return GetNode().Bounds().Grown(-padding);
}

// Subtracting the middle of the item's own bounds makes this work for any pivot.
void Layout::Centre(Node& item, glm::vec2 point) { item.SetLocalPosition(point - item.Bounds().Center()); }

void LineLayout::Place(const std::vector<Node*>& items) {
    float length = items.empty() ? 0 : -spacing;
    for (const Node* item : items) length += item->Size()[_axis] + spacing;

    const Rect area = AreaFor(_axis, length);
    // Negative when the items do not fit; centred ones then stick out equally at both ends.
    const float slack = area.Size()[_axis] - length;
    float covered = align == Align::Start ? 0 : align == Align::Center ? slack / 2 : slack;
    for (Node* item : items) {
        const float middle = covered + item->Size()[_axis] / 2;
        glm::vec2 point = area.Center();
        // Y grows upwards, so a column is measured down from the top.
        point[_axis] = _axis == 0 ? area.min.x + middle : area.max.y - middle;
        Centre(*item, point);
        covered += item->Size()[_axis] + spacing;
    }
}

void GridLayout::OnLoaded() {
    // `Place` divides by `columns`.
    if (columns < 1) throw std::invalid_argument("a grid needs at least one column");
}

void GridLayout::Place(const std::vector<Node*>& items) {
    const int count = static_cast<int>(items.size());
    // Rounds up to whole rows: 7 items in 3 columns give 9 / 3 = 3.
    const Rect area = AreaFor(1, Span((count + columns - 1) / columns, cell.y, spacing.y));
    const glm::vec2 first{area.Center().x - (Span(columns, cell.x, spacing.x) - cell.x) / 2, area.max.y - cell.y / 2};
    int index = 0;
    for (Node* item : items) {
        item->SetSize(cell);
        Centre(*item, first + glm::vec2(index % columns, -(index / columns)) * (cell + spacing));
        ++index;
    }
}

} // namespace Vorsa
