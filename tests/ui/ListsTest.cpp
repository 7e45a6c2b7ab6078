/*
 * Checks three list views that fill themselves with copies of sample nodes. The fixture is the
 * adapter of them all: a test changes the numbers in items, then tells the list what changed, and
 * the list calls back for counts, kinds and contents. Shown reads the outcome from the node tree,
 * so the order matters: items first, notification second.
 */
#include "engine/content/TypeRegistry.h"
#include "engine/ui/ScrollView.h"
#include "support/EngineTest.h"
#include "ui/lists/ListView.h"
#include "ui/lists/OptimizedTypedListView.h"
#include "ui/lists/TypedListView.h"

namespace Vorsa {
namespace {

using testing::ElementsAre;

/// Items are numbers: the odd ones of the second kind. A copy takes its item's number as its name.
class ListsTest : public EngineTest, public ITypedListAdapter, public ListView::IListAdapter {
protected:
    // The types have to be registered before a test names them in the text it gives to Make.
    ListsTest() { PerRun<TypeRegistry>().Add<ListView, TypedListView, OptimizedTypedListView>(); }

    int GetItemsCount() const override { return static_cast<int>(items.size()); }
    int GetItemsCount(const ListView&) const override { return GetItemsCount(); }
    // The result picks the sample: 4 gives 0 for Even, 5 gives 1 for Odd. A position outside the
    // items throws, so a list that asks for one fails its test.
    int GetViewTypeNumber(int position) const override { return items.at(static_cast<size_t>(position)) % 2; }
    void SetupView(int position, int, Node& item) override {
        item.SetName(std::to_string(items.at(static_cast<size_t>(position))));
    }
    void SetupView(int i, Node& item, const ListView&) override { SetupView(i, 0, item); }

    /// From the top down, and at equal heights in tree order.
    static std::vector<int> Shown(const Node& list) {
        // Heights grow upwards, so the negated y sorts from the top down, and a multimap keeps
        // entries with equal keys in the order of insertion. Inactive children are left out; a
        // sample's name, such as "Even", is no number and would make stoi throw.
        std::multimap<float, int> byDepth;
        for (const auto& child : list.Children())
            if (child->IsActive()) byDepth.emplace(-child->At().y, std::stoi(child->Name()));
        std::vector<int> numbers;
        for (const auto& entry : byDepth) numbers.push_back(entry.second);
        return numbers;
    }

    std::vector<int> items;
};

TEST_F(ListsTest, APlainListReusesItsCopies) {
    Node& node = Make("{ListView: {_itemSample: Sample}, children: [{name: Sample}]}");
    auto& list = node.Require<ListView>();
    items = {1, 2, 3};
    list.SetAdapter(this);
    Frame();
    items = {1, 3};
    list.OnItemRemoved(1);
    EXPECT_THAT(Shown(node), ElementsAre(1, 3));
    items = {7};
    list.OnItemsChanged();
    EXPECT_THAT(Shown(node), ElementsAre(7));
    items = {4, 5, 6};
    list.OnItemsChanged();
    // Any order will do, since copies taken back into use need not follow the items in the tree.
    EXPECT_THAT(Shown(node), testing::UnorderedElementsAre(4, 5, 6));
    // The sample and three copies: shrinking to one item and growing again made no new ones.
    EXPECT_EQ(node.ChildCount(), 4U);
}

TEST_F(ListsTest, ATypedListKeepsItsOrderWhenAnItemChangesKind) {
    Node& node = Make("{TypedListView: {_itemSamples: [Even, Odd]}, children: [{name: Even}, {name: Odd, tag: odd}]}");
    auto& list = node.Require<TypedListView>();
    items = {2, 4, 6};
    list.SetAdapter(this);
    Frame();
    // The item in the middle turns from even to odd, so its copy of the first sample no longer
    // fits and one of the second must take the same place.
    items = {2, 5, 6};
    list.OnItemChanged(1);
    items.push_back(8);
    list.OnItemAdded();
    EXPECT_THAT(Shown(node), ElementsAre(2, 5, 6, 8));
    EXPECT_EQ(node.Child(1).Tag(), "odd");
}

TEST_F(ListsTest, AScrollingListKeepsCopiesOnlyForWhatIsInSight) {
    Node& view = Make(R"(
size: [300, 500]
ScrollView: {content: List}
children:
  - name: List
    anchor: fillTop
    pivot: [0.5, 1]
    OptimizedTypedListView: {_itemSamples: [Even, Odd], _scrollRect: .., _isForceVisible: false}
    children: [{name: Even, anchor: top, size: [300, 100]}, {name: Odd, anchor: top, size: [300, 200]}]
)");
    Node& node = *view.Find("List");
    auto& list = node.Require<OptimizedTypedListView>();
    for (int i = 0; i < 100; ++i) items.push_back(2 * i);
    list.SetAdapter(this);
    Frame();
    // Five items of 100 fill the view of 500, and the sixth, which begins exactly at its lower
    // edge, counts as in sight too.
    EXPECT_THAT(Shown(node), ElementsAre(0, 2, 4, 6, 8, 10));

    list.ScrollRect().ScrollTo(1000.0f);
    // The view now spans 1000 to 1500. Item 18 ends at 1000 and item 30 begins at 1500, so both
    // edges add one to the five between.
    EXPECT_THAT(Shown(node), ElementsAre(18, 20, 22, 24, 26, 28, 30));
    // Two samples and seven copies: those of the items scrolled away were used again.
    EXPECT_EQ(node.ChildCount(), 2U + 7);

    items.insert(items.begin() + 11, 21);
    list.OnItemAdded(11);
    EXPECT_THAT(Shown(node), ElementsAre(18, 20, 21, 22, 24, 26));
    // Ten items of 100 and then item 20 lie above, so it spans 1100 to 1300, with its centre at
    // 1200.
    EXPECT_EQ(node.Find("21")->At().y, -1200);
    // Removing an item above the view moves the rest up by 100: 18 leaves the view and 28 comes
    // in.
    items.erase(items.begin());
    list.OnItemRemoved(0);
    EXPECT_THAT(Shown(node), ElementsAre(20, 21, 22, 24, 26, 28));
    // 99 even items of 100 and one odd item of 200.
    EXPECT_EQ(node.Size().y, 10100);
}

} // namespace
} // namespace Vorsa
