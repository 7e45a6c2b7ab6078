#pragma once

#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "story/tutorial/TutorialHighlightType.h"

#include <vector>

namespace Vorsa {

class SceneLoader;
class TutorialHighlightableItem;

/// The interface items of the present scene that a tutorial step may point at.
class TutorialHighlightableItemsHandler : public Object {
public:
    explicit TutorialHighlightableItemsHandler(SceneLoader& sceneLoader);

    void RegisterItem(TutorialHighlightableItem& item);
    void UnregisterItem(const TutorialHighlightableItem& item);
    /// The item of that type that registered first. Throws `std::invalid_argument` when there is none.
    TutorialHighlightableItem& TryGetItem(TutorialHighlightType type) const;

private:
    std::vector<Ref<TutorialHighlightableItem>> _list;
};

} // namespace Vorsa
