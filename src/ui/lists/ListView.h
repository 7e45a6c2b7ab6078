#pragma once

#include "engine/scene/Component.h"
#include "ui/lists/ItemPools.h"

namespace Vorsa {

/// Keeps one copy of a sample under its node for each item of an adapter; a layout beside it places them.
class ListView : public Component {
public:
    enum class BonusesListViewEnum { None, Inventory, Active };
    BOOST_DESCRIBE_NESTED_ENUM(BonusesListViewEnum, None, Inventory, Active)

    class IListAdapter {
    public:
        virtual int GetItemsCount(const ListView& listView) const = 0;
        virtual void SetupView(int i, Node& itemObject, const ListView& listView) = 0;

    protected:
        ~IListAdapter() = default;
    };

    /// The adapter must outlive the list.
    void SetAdapter(IListAdapter* adapter);
    /// Fills every item again, and makes or puts away copies until their number is right.
    void UpdateCreateItems();

    /// For an adapter whose data has already changed.
    void OnItemsChanged() { UpdateCreateItems(); }
    void OnItemAdded();
    void OnItemChanged(int position);
    void OnItemRemoved(int position);

    BonusesListViewEnum ListViewEnum() const { return _listViewEnum; }

private:
    void OnStart() override;
    Node& AppendItem();

    BonusesListViewEnum _listViewEnum = BonusesListViewEnum::None;
    Ref<Node> _itemSample;
    IListAdapter* _adapter = nullptr;
    ItemPools _freeItems;
    std::vector<ItemPools::ViewData> _items;
    BOOST_DESCRIBE_CLASS(ListView, (Component), (), (), (_listViewEnum, _itemSample))
};

} // namespace Vorsa
