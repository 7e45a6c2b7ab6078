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

namespace Vorsa {
namespace {

void SetCameraDrag(bool enabled) {
    if (CameraController* camera = CameraController::Instance()) camera->SetDragEnabled(enabled);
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

void TestingDialog::OnEnabled() {
    PerRun<Scenes>().Loaded.Add(this, [this] {
        for (const TasksListHeaderButton* tab : Tabs())
            if (tab->IsChecked()) SetTabCurrent(*tab);
        // After the new camera's start, which frees it.
        Invoke(0, [] { SetCameraDrag(false); });
    });
}

void TestingDialog::OnDisabled() { PerRun<Scenes>().Loaded.Remove(this); }

void TestingDialog::OnStart() {
    Dialog::OnStart();
    _tasksList->SetAdapter(this);
    for (TasksListHeaderButton* tab : Tabs())
        tab->OnCheckChanged.Add(this, [this, tab](bool checked) {
            if (checked) SetTabCurrent(*tab);
        });
    _button_1->Clicked.Add(this, AchievementsUtils::TestAchiev1);
    _button_2->Clicked.Add(this, AchievementsUtils::TestAchiev2);
    _button_3->Clicked.Add(this, AchievementsUtils::TestAchiev3);
    _button_4->Clicked.Add(this, [] { PlayerState::AppendMoneyCount(std::numeric_limits<double>::max() / 3); });
    _dataButton->SetChecked(true);
}

void TestingDialog::SetTabCurrent(const TasksListHeaderButton& current) {
    for (TasksListHeaderButton* tab : Tabs())
        if (tab != &current) tab->SetChecked(false);
    const TestingController& controller = *GetNode().GetInParents<TestingController>();
    if (_dataButton == &current)
        _listItems = TestingController::GetDataElements();
    else
        _listItems =
            _locationsButton == &current ? controller.GetLocationElements() : controller.GetSidebuttonsElements();
    _tasksList->OnItemsChanged();
    _tasksList->ScrollRect().ScrollTo(0.0f);
}

int TestingDialog::GetViewTypeNumber(int position) const {
    switch (_listItems.at(static_cast<size_t>(position)).testDialogListElementType) {
    case TestDialogListElementType::Check: return 0;
    case TestDialogListElementType::AddRemove: return 1;
    case TestDialogListElementType::Click: return 2;
    default: throw std::logic_error("Testing dialog is missing obj type");
    }
}

void TestingDialog::SetupView(int position, int, Node& item) {
    item.Require<TestingDialogListElement>().Setup(_listItems.at(static_cast<size_t>(position)));
}

} // namespace Vorsa
