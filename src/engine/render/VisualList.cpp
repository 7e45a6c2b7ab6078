/*
 * Walks the node tree depth first, collects the visuals wanted for drawing or hit testing, and
 * sorts them from back to front. `Visit` hands each child a copy of the draw state, so a change
 * reaches descendants but not siblings. The span that `Collect` returns points into the list's own
 * vectors, so the next `Collect` overwrites it.
 */
#include "engine/render/VisualList.h"

#include "engine/render/Camera.h"
#include "engine/render/Graphic.h"
#include "engine/render/Screen.h"
#include "engine/scene/World.h"

#include <algorithm>

namespace Vorsa {

Rect VisualList::Item::OnScreen(const Rect& area) const {
    return state.clip.Intersection(state.view * visual->GetNode().Transform() * area);
}

std::span<const VisualList::Item* const> VisualList::Collect(Wanted wanted) {
    _wanted = wanted;
    _items.clear();
    _keys.clear();
    _sorted.clear();
    DrawState state;
    state.view = Camera::ViewOf(Space::World);
    state.clip = PerRun<Screen>().Area();
    Visit(PerRun<World>().Root(), state, false);
    // The index breaks ties, so equal keys stay in tree order. Pointers are taken only now because
    // a growing `_items` moves its elements.
    std::ranges::sort(_keys);
    for (const auto& [key, index] : _keys) _sorted.push_back(&_items[index]);
    return _sorted;
}

void VisualList::Visit(const Node& node, DrawState state, bool onScreen) {
    // From here down `Transform` already leads to the screen, so the camera's view must go, once
    // per branch.
    if (!onScreen && node.GetSpace() == Space::Screen) {
        onScreen = true;
        state.view = {};
    }
    state.sortingLayer = node.sortingLayer.value_or(state.sortingLayer);
    state.order = node.order.value_or(state.order);

    // All modifiers run before any item is stored, so the order of components on a node does not
    // decide which of them are affected.
    for (const auto& component : node.Components())
        if (const Visual* visual = component->IsLive() ? component->AsVisual() : nullptr)
            if (!visual->Modify(state)) return;
    if (_wanted == Wanted::Graphics && state.tint.a <= 0) return;

    for (const auto& component : node.Components()) {
        Visual* visual = component->IsLive() ? component->AsVisual() : nullptr;
        if (!visual || !IsWanted(*visual, state)) continue;
        // World planes are 0 to 2, screen planes 4 to 6. Middle with order -3 gives 4294967293,
        // still above any order in Back.
        const int64_t plane = (onScreen ? 4 : 0) + static_cast<int64_t>(state.sortingLayer);
        _keys.emplace_back((plane << 32) + state.order, _items.size());
        _items.push_back({visual, state});
    }
    for (const auto& child : node.Children())
        if (child->IsActive()) Visit(*child, state, onScreen);
}

bool VisualList::IsWanted(Visual& visual, const DrawState& state) const {
    if (_wanted == Wanted::HitAreas) return state.takesInput && visual.HitArea();
    const Graphic* graphic = visual.AsGraphic();
    if (!graphic || graphic->color.a <= 0) return false;
    const std::optional<Rect> area = graphic->DrawnArea();
    // A graphic without a known area, such as a trail, is kept rather than culled.
    return !area || state.clip.Overlaps(state.view * visual.GetNode().Transform() * *area);
}

} // namespace Vorsa
