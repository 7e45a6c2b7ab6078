#pragma once

#include "core/util/SceneObjectPool.h"

#include <map>
#include <vector>

namespace Vorsa {

class Node;

/// The data side of a list with several kinds of item. A view type is an index into the list's samples.
class ITypedListAdapter {
public:
    virtual int GetItemsCount() const = 0;
    virtual int GetViewTypeNumber(int position) const = 0;
    virtual void SetupView(int position, int type, Node& itemObject) = 0;

protected:
    ~ITypedListAdapter() = default;
};

/// The spare items of a list, by view type. It shows what it hands out and hides what it gets back.
class ItemPools {
public:
    struct ViewData {
        int ViewType = 0;
        Ref<Node> ItemView;
    };

    ViewData Obtain(int type, const std::vector<Ref<Node>>& samples, Node& parent);
    void Free(const ViewData& view);

private:
    std::map<int, SceneObjectPool> _freeItemsByType;
};

} // namespace Vorsa
