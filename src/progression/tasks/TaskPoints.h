#pragma once

#include "ui/lists/ListView.h"

namespace Vorsa {

/// A strip of equal marks, made by the `ListView` of its node.
class TaskPoints : public Component, public ListView::IListAdapter {
public:
    void SetCount(int count) {
        _count = count;
        GetNode().Require<ListView>().OnItemsChanged();
    }

    int GetItemsCount(const ListView&) const override { return _count; }
    void SetupView(int, Node&, const ListView&) override {}

private:
    void OnCreated() override { GetNode().Require<ListView>().SetAdapter(this); }

    int _count = 0;
    BOOST_DESCRIBE_CLASS(TaskPoints, (Component), (), (), (_count))
};

} // namespace Vorsa
