/*
 * Drives the testing dialog: the checked header picks which rows the TestingController supplies,
 * and the list asks this class, its adapter, to fill each row view. Tab changes meet in ShowTab,
 * which replaces _listItems, and the adapter methods read that by position. Camera drag is
 * switched off when the dialog is shown, and again after a scene load, because the new scene
 * brings its own camera.
 */
#include "testing/TestingDialog.h"

#include "core/services/AchievementsUtils.h"
#include "economy/wallet/PlayerState.h"
#include "engine/scene/PerRun.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/ScrollView.h"
#include "location/scenery/CameraController.h"
#include "progression/tasks/TasksListHeaderButton.h"
#include "testing/TestingController.h"
#include "testing/TestingDialogListElement.h"

#include <spdlog/spdlog.h>

namespace Vorsa {
namespace {

void SetCameraDrag(bool enabled) {
    if (CameraController* camera = CameraController::Instance()) camera->SetDragEnabled(enabled);
}

// Throws when no controller exists, so a tab switch fails loudly instead of working on null.
TestingController& Controller() {
    TestingController* controller = TestingController::Instance();
    if (!controller) throw std::logic_error("The testing dialog needs a testing controller");
    return *controller;
}

} // namespace

void TestingDialog::Show(Node& parentTransform) {
    Dialog::Show(parentTransform);
    SetCameraDrag(false);
}

void TestingDialog::Hide() {
    Dialog::Hide();
    SetCameraDrag(true);
}

void TestingDialog::OnCreated() {
    Dialog::OnCreated();
    // Filled before OnStart checks the first header, since ShowTab walks this array to uncheck the
    // others.
    tabList = {_dataButton, _locationsButton, _sideButtonsButton};
}

void TestingDialog::OnEnabled() {
    // The dialog outlives the scene, so the checked tab asks the controller for its rows again
    // after each load.
    PerRun<Scenes>().Loaded.Add(this, [this] {
        SwitchTabs();
        // After the new camera's start, which frees it.
        Invoke(0, [] { SetCameraDrag(false); });
    });
}

void TestingDialog::OnDisabled() { PerRun<Scenes>().Loaded.Remove(this); }

void TestingDialog::OnStart() {
    Dialog::OnStart();
    _tasksList->SetAdapter(this);
    _dataButton->OnCheckChanged.Add(this, [this](bool checked) { SetDataTabCurrent(checked); });
    _locationsButton->OnCheckChanged.Add(this, [this](bool checked) { SetLocationsTabCurrent(checked); });
    _sideButtonsButton->OnCheckChanged.Add(this, [this](bool checked) { SetSideButtonsTabCurrent(checked); });
    _button_1->Clicked.Add(this, AchievementsUtils::TestAchiev1);
    _button_2->Clicked.Add(this, AchievementsUtils::TestAchiev2);
    _button_3->Clicked.Add(this, AchievementsUtils::TestAchiev3);
    _button_4->Clicked.Add(this, [] { PlayerState::AppendMoneyCount(std::numeric_limits<double>::max() / 3); });
    // Comes last: the handlers and the adapter must be in place for this change to fill the list.
    _dataButton->SetChecked(true);
}

void TestingDialog::SwitchTabs() {
    SetDataTabCurrent(_dataButton->IsChecked());
    SetLocationsTabCurrent(_locationsButton->IsChecked());
    SetSideButtonsTabCurrent(_sideButtonsButton->IsChecked());
}

void TestingDialog::SetDataTabCurrent(bool current) {
    if (current) ShowTab(*_dataButton, Controller().GetDataElements());
}

void TestingDialog::SetLocationsTabCurrent(bool current) {
    if (current) ShowTab(*_locationsButton, Controller().GetLocationElements());
}

void TestingDialog::SetSideButtonsTabCurrent(bool current) {
    if (current) ShowTab(*_sideButtonsButton, Controller().GetSidebuttonsElements());
}

void TestingDialog::ShowTab(const TasksListHeaderButton& header, const TestingItems& items) {
    // Unchecking another header can only call its handler with false, which does nothing, so the
    // switch does not loop back here.
    for (const Ref<TasksListHeaderButton>& tab : tabList)
        if (tab != &header) tab->SetChecked(false);
    // Replaced before OnItemsChanged, as the adapter methods answer the list from this copy.
    _listItems = items;
    _tasksList->OnItemsChanged();
    _tasksList->ScrollRect().ScrollTo(0.0f);
}

// Turns the row's kind into the number SetupView switches on, so both must change together: Click,
// whose enum value is 15, gives 2. None gives -1, for which SetupView sets the text and logs an
// error. A position past the end throws.
int TestingDialog::GetViewTypeNumber(int position) const {
    switch (_listItems.at(static_cast<size_t>(position)).testDialogListElementType) {
    case TestDialogListElementType::Check: return 0;
    case TestDialogListElementType::AddRemove: return 1;
    case TestDialogListElementType::Click: return 2;
    default: return -1;
    }
}

void TestingDialog::SetupView(int position, int viewType, Node& item) {
    const TestingDialogListElementData& data = _listItems.at(static_cast<size_t>(position));
    item.Require<TestingDialogListElement>().SetText(data.Text);
    switch (viewType) {
    case 2: item.Require<TestingDialogListBtnClick>().clickAction = data.MainAction; break;
    case 1: {
        auto& view = item.Require<TestingDialogListBtnAddRemove>();
        view.addAction = data.MainAction;
        view.clearButton = data.AlternativeAction;
        break;
    }
    case 0: {
        auto& view = item.Require<TestingDialogListBtnCheck>();
        view.setAction = data.MainAction;
        view.resetAction = data.AlternativeAction;
        view.checkStateDelegate = data.CheckDelegate;
        // Read after the new delegate is set, or a reused row would show the state of its former
        // item.
        view.ReadState();
        break;
    }
    default: spdlog::error("Testing dialog is missing obj type");
    }
}

} // namespace Vorsa
