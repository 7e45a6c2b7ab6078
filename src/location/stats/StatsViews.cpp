/*
 * Puts the statistics' values into localized texts, for the stage titles and for the workplaces. A
 * workplace view is given its shared view setups by `Init` and then its workplace by `Setup`; the
 * floor's version runs the common part first and adds to it.
 */
#include "location/stats/StatsViews.h"

#include "core/text/LargeNumber.h"
#include "economy/income/IncomeUtils.h"
#include "economy/records/Workplace.h"
#include "economy/setup/WorkplacesViewSetup.h"
#include "location/managers/ManagerCard.h"
#include "ui/localization/LocalizedText.h"

namespace Vorsa {

void StatsTitleView::Setup(const std::string& titleKey, const std::string& incomeKey, double incomePerSecond) {
    _titleText->SetText(titleKey);
    _incomeText->SetText(incomeKey);
    _incomePerSecondText->SetText("StatsDialog_income_value_format", {LargeNumber::ToString(incomePerSecond)});
}

void WorkplaceStatsView::Init(const WorkplacesViewSetup& workplacesViewSetup,
                              const ManagersViewSetup& managersViewSetup) {
    _workplacesViewSetup = &workplacesViewSetup;
    _managersViewSetup = &managersViewSetup;
}

void WorkplaceStatsView::Setup(const WorkplaceSetup& /*setup*/, Workplace& workplace, const Manager* manager) {
    _workplaceLevel->SetText("StatsDialog_level_format", {workplace.Level});
    // Both nodes are set on every call, so a view that is filled again with another workplace
    // can't show the card and the note together.
    _managerInfoParent->GetNode().SetActive(manager != nullptr);
    _noManagerText->SetActive(!manager);
    if (manager) _managerInfoParent->Show(*_managersViewSetup, *manager);
}

void RobberyStatsView::Setup(const WorkplaceSetup& setup, Workplace& workplace, const Manager* manager) {
    WorkplaceStatsView::Setup(setup, workplace, manager);
    _numberText->SetText(_workplacesViewSetup->StatsDialogNumberFormat, {workplace.Number});
    // Worked out here from the same setup, workplace and manager, since the common part shows no
    // income.
    const double income = IncomeUtils::GetActiveIncomePerSecond(setup, workplace, manager);
    _incomeText->SetText("StatsDialog_robbery_income_format", {LargeNumber::ToString(income)});
}

} // namespace Vorsa
