/*
 * Fills the statistics list for one location. `Setup` takes the location's workplaces from the
 * saved data, settles whether the help is due and only then hands itself to the list as its
 * adapter, since the number of rows depends on the floors it has fetched. The list then asks for
 * rows by position: two stages with a title and a workplace, a title for all the floors, and a row
 * for each floor.
 */
#include "location/stats/StatsDialog.h"

#include "economy/VorsaContext.h"
#include "economy/income/IncomeUtils.h"
#include "economy/setup/LocationData.h"
#include "economy/setup/WorkplacesViewSetup.h"
#include "location/LocationController.h"
#include "location/stats/StatsViews.h"
#include "ui/lists/OptimizedTypedListView.h"

namespace Vorsa {

namespace {

constexpr int64_t HelpShown = 1;
constexpr int64_t HelpDue = 2;
/// Between the list and the help below it, in pixels.
constexpr float HelpGap = 12;

double IncomeOf(const WorkplaceSetup& setup, Workplace* workplace) {
    if (!workplace) return 0;
    // The manager's shared pointer is a temporary that lives until the end of this statement, so
    // the raw pointer holds for the length of the call.
    return IncomeUtils::GetActiveIncomePerSecond(setup, *workplace,
                                                 VorsaContext::DataHelper().GetManager(*workplace).get());
}

void ShowTitle(Node& row, const std::string& titleKey, const std::string& incomeKey, double income) {
    Ref(row.GetInChildren<StatsTitleView>())->Setup(titleKey, incomeKey, income);
}

} // namespace

void StatsDialog::Setup(LocationController& locationController) {
    VorsaDataHelper& data = VorsaContext::DataHelper();
    const LocationType type = locationController.GetLocation()->Type;
    _locationController = &locationController;
    _delivering = data.GetDeliveringWorkplace(type);
    _collecting = data.GetCollectingWorkplace(type);
    _robberies = data.GetRobberyWorkplaces(type);

    const bool helpDue = data.GetLong(STATS_HELP_KEY) == HelpDue;
    _statsHelp->SetActive(helpDue);
    if (helpDue) {
        // Stored as soon as the help is shown, so the next opening finds 1 and leaves it hidden.
        data.SetLong(STATS_HELP_KEY, HelpShown);
        MakeRoomForHelp();
    }
    _listView->SetAdapter(this);
}

void StatsDialog::MakeRoomForHelp() {
    if (!_listWell) return;
    Node& well = *_listWell;
    // Both tops are local heights, so they can be compared only while the well and the help share
    // a parent's coordinates. With tops at 200 and -150 the well becomes 200 + 150 - 12 = 338
    // high.
    const float wellTop = well.LocalPosition().y + well.Bounds().max.y;
    const float helpTop = _statsHelp->LocalPosition().y + _statsHelp->Bounds().max.y;
    well.SetSize({well.Size().x, wellTop - helpTop - HelpGap});
}

void StatsDialog::SetupView(int position, int type, Node& itemObject) {
    const LocationData& location = _locationController->GetLocationData();
    const WorkplacesViewSetup& names = _locationController->GetWorkplacesViewSetup();
    switch (type) {
    case DeliveringRow:
        ShowTitle(itemObject, names.StatsDialogDeliveringTitle, names.StatsDialogDeliveringIncome,
                  IncomeOf(location.DeliveringSetup, _delivering.get()));
        ShowWorkplace(itemObject, location.DeliveringSetup, _delivering.get());
        break;
    case CollectingRow:
        ShowTitle(itemObject, names.StatsDialogCollectingTitle, names.StatsDialogCollectingIncome,
                  IncomeOf(location.CollectingSetup, _collecting.get()));
        ShowWorkplace(itemObject, location.CollectingSetup, _collecting.get());
        break;
    case RobberiesRow: {
        double income = 0;
        // A missing floor adds 0. This row has only the sum, as the floors follow in rows of their
        // own.
        for (const auto& floor : _robberies) income += IncomeOf(location.RobberySetup, floor.get());
        ShowTitle(itemObject, names.StatsDialogRobberiesTitle, names.StatsDialogRobberiesIncome, income);
        break;
    }
    default:
        // The first three positions are taken by the stages, so position 3 is floor index 0 and
        // position 5 is index 2.
        ShowWorkplace(itemObject, location.RobberySetup, _robberies.at(static_cast<size_t>(position - FloorRow)).get());
    }
}

void StatsDialog::ShowWorkplace(Node& row, const WorkplaceSetup& setup, Workplace* workplace) const {
    if (!workplace) return;
    const Ref view = row.GetInChildren<WorkplaceStatsView>();
    // `Init` has to come first, because `Setup` reads the view setups it stores. `Setup` is
    // virtual, so a floor's view adds its number and income through the same call.
    view->Init(_locationController->GetWorkplacesViewSetup(), _locationController->GetManagersViewSetup());
    view->Setup(setup, *workplace, VorsaContext::DataHelper().GetManager(*workplace).get());
}

} // namespace Vorsa
