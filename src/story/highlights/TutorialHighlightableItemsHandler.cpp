/*
 * Keeps a list of registered items, without duplicates and in order of registration, for lookup by
 * highlight type.
 */
#include "story/highlights/TutorialHighlightableItemsHandler.h"

#include "core/scenes/SceneLoader.h"
#include "core/util/EnumName.h"
#include "story/highlights/TutorialHighlightableItem.h"

#include <algorithm>
#include <stdexcept>

namespace Vorsa {

TutorialHighlightableItemsHandler::TutorialHighlightableItemsHandler(SceneLoader& sceneLoader) {
    // Items of the old scene that unregister after this find no entry, and std::erase then removes
    // nothing.
    sceneLoader.NewSceneDemanded.Add(this, [this] { _list.clear(); });
}

void TutorialHighlightableItemsHandler::RegisterItem(TutorialHighlightableItem& item) {
    if (std::ranges::find(_list, &item, &Ref<TutorialHighlightableItem>::Get) == _list.end()) _list.emplace_back(&item);
}

void TutorialHighlightableItemsHandler::UnregisterItem(const TutorialHighlightableItem& item) {
    std::erase(_list, &item);
}

TutorialHighlightableItem& TutorialHighlightableItemsHandler::TryGetItem(TutorialHighlightType type) const {
    // Entries whose item no longer exists are passed over. With two items of one type, the earlier
    // registration wins.
    for (const auto& item : _list)
        if (item && item->HighlightType() == type) return *item;
    throw std::invalid_argument("Can not get item with type:[" + EnumName(type) + "]");
}

} // namespace Vorsa
