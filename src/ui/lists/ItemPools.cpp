/*
 * Keeps one pool per view type and switches items on or off as they move between pool and list.
 */
#include "ui/lists/ItemPools.h"

#include "engine/scene/Node.h"

namespace Vorsa {

ItemPools::ViewData ItemPools::Obtain(int type, const std::vector<Ref<Node>>& samples, Node& parent) {
    const Ref<Node>& sample = samples.at(static_cast<size_t>(type));
    // A type's pool is built from the sample and parent of its first call; later ones don't change
    // it.
    const Ref<Node> item = _freeItemsByType.try_emplace(type, *sample, &parent).first->second.Obtain();
    item->SetActive(true);
    return {type, item};
}

void ItemPools::Free(const ViewData& view) {
    view.ItemView->SetActive(false);
    _freeItemsByType.at(view.ViewType).Free(view.ItemView);
}

} // namespace Vorsa
