#pragma once

#include "testing/TestingDialogListElementData.h"
#include "ui/dialogs/Dialog.h"
#include "ui/lists/OptimizedTypedListView.h"

namespace Vorsa {

class TasksListHeaderButton;

/// Lists the cheats under three tabs. It lies on the testing canvas, outside the dialog container, so it stays open
/// through scene loads and holds the camera still by itself.
class TestingDialog : public Dialog, public OptimizedTypedListView::IListAdapter {
public:
    void Show(Node& parentTransform) override;
    void Hide() override;

    int GetItemsCount() const override { return static_cast<int>(_listItems.size()); }
    int GetViewTypeNumber(int position) const override;
    void SetupView(int position, int viewType, Node& item) override;

    /// Given true, shows that tab's rows and unchecks the other headers; given false, does nothing.
    void SetDataTabCurrent(bool current);
    void SetLocationsTabCurrent(bool current);
    void SetSideButtonsTabCurrent(bool current);

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnStart() override;
    void OnDisabled() override;
    void ShowTab(const TasksListHeaderButton& header, const TestingItems& items);
    /// Runs each tab switch with its header's state.
    void SwitchTabs();

    Ref<TasksListHeaderButton> _dataButton;
    Ref<TasksListHeaderButton> _locationsButton;
    Ref<TasksListHeaderButton> _sideButtonsButton;
    Ref<OptimizedTypedListView> _tasksList;
    Ref<Button> _button_1;
    Ref<Button> _button_2;
    Ref<Button> _button_3;
    Ref<Button> _button_4;
    TestingItems _listItems;
    /// The tab headers: data, locations, side buttons.
    std::array<Ref<TasksListHeaderButton>, 3> tabList;

    BOOST_DESCRIBE_CLASS(TestingDialog, (Dialog), (), (),
                         (_dataButton, _locationsButton, _sideButtonsButton, _tasksList, _button_1, _button_2,
                          _button_3, _button_4))
};

} // namespace Vorsa
