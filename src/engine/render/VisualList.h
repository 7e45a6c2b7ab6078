#pragma once

#include "engine/render/Visual.h"

#include <span>

namespace Vorsa {

/// The live visuals of the tree that lie on screen, from back to front. Good until the tree changes.
class VisualList {
public:
    struct Item {
        /// The part of the screen that a rectangle of the item's node covers; empty when none.
        Rect OnScreen(const Rect& area) const;

        Visual* visual = nullptr;
        DrawState state;
    };
    enum class Wanted { Graphics, HitAreas };

    std::span<const Item* const> Collect(Wanted wanted);

private:
    void Visit(const Node& node, DrawState state, bool onScreen);
    bool IsWanted(Visual& visual, const DrawState& state) const;

    Wanted _wanted = Wanted::Graphics;
    std::vector<Item> _items;
    std::vector<std::pair<int64_t, size_t>> _keys;
    std::vector<const Item*> _sorted;
};

} // namespace Vorsa
