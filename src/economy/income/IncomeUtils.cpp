/*
 * Estimates what the locations earn per second, and derives the income of an absence and the
 * reward of an advert from it. Each workplace yields load divided by cycle time; a location earns
 * as much as the weakest of its three stages, and the locations are added up. The estimates use
 * the bonuses, boost and managers of the moment, so a whole absence is paid at the rate found on
 * return.
 */
#include "economy/income/IncomeUtils.h"

#include "economy/VorsaContext.h"
#include "economy/VorsaDataHelper.h"
#include "economy/balance/GameBalance.h"
#include "economy/balance/LocationUtils.h"
#include "economy/bonuses/GlobalCapacityBoostController.h"
#include "economy/income/WorkerUtils.h"
#include "economy/packs/PremPurchaseUtils.h"
#include "economy/setup/LocationDataContainer.h"
#include "economy/setup/SettingsHolder.h"
#include "economy/wallet/Money.h"
#include "engine/math/Saturate.h"
#include "platform/Clock.h"

#include <optional>

namespace Vorsa::IncomeUtils {

namespace {

constexpr double PassiveShare = 0.05;
constexpr double IncomeSecondsPerAdvert = 60;

/// Estimates the workplaces of one location, looking its bonuses up only once.
class Estimator {
public:
    double IncomeOf(const WorkplaceSetup& setup, Workplace& workplace, const Manager* manager) {
        // A capacity of 0 marks a workplace not yet set up, so an estimate can change the
        // workplace it is given, even one without a manager, which then earns 0.
        if (workplace.Capacity == 0) GameBalance::InitializeWorkplace(setup, workplace);
        if (!manager) return 0;
        // Kept from the first managed workplace on, so one Estimator must not serve two locations.
        if (!_bonusRatio) _bonusRatio = BonusCapacityRatio(workplace.LocationType);
        const float cycle = WorkerUtils::GetWorkCycleDuration(workplace, setup, manager, workplace.LocationType);
        const double load = WorkerUtils::CalculateCapacity(workplace, manager, *_bonusRatio,
                                                           GlobalCapacityBoostController::currentBoostRate());
        // A load of 500 on a cycle of 4 seconds gives 125 a second; a cycle of 0 gives 0 instead
        // of a division by zero.
        return cycle > 0 ? FiniteMoney(WorkerUtils::CalculateFiniteCapacity(manager, load) / cycle) : 0;
    }

    double IncomeOf(const WorkplaceSetup& setup, Workplace* workplace) {
        return workplace ? IncomeOf(setup, *workplace, VorsaContext::DataHelper().GetManager(*workplace).get()) : 0;
    }

private:
    static int BonusCapacityRatio(LocationType location) {
        double sum = 0;
        for (const auto& bonus : VorsaContext::DataHelper().GetActiveBonuses(*LocationUtils::GetLocation(location)))
            sum += bonus->CapacityRatio;
        // Ratios add up rather than multiply: 2 and 3 give 5. Without bonuses the sum is 0, which
        // has to become 1 or the load would vanish.
        return sum == 0 ? 1 : SaturateCast<int>(sum);
    }

    std::optional<int> _bonusRatio;
};

} // namespace

double GetActiveIncomePerSecond(const WorkplaceSetup& setup, Workplace& workplace, const Manager* manager) {
    return Estimator().IncomeOf(setup, workplace, manager);
}

double GetActiveIncomePerSecond(const LocationData& location) {
    VorsaDataHelper& data = VorsaContext::DataHelper();
    Estimator estimator;
    const double delivered =
        estimator.IncomeOf(location.DeliveringSetup, data.GetDeliveringWorkplace(location.Type).get());
    const double collected =
        estimator.IncomeOf(location.CollectingSetup, data.GetCollectingWorkplace(location.Type).get());
    double robbed = 0;
    for (const auto& floor : data.GetRobberyWorkplaces(location.Type))
        robbed += estimator.IncomeOf(location.RobberySetup, floor.get());
    // With 40 delivered, 25 collected and two floors robbing 10 each, the location earns 20. A
    // stage without a manager brings it to 0.
    return std::min({delivered, collected, robbed});
}

double GetGlobalActiveIncomePerSecond(const LocationDataContainer& locations) {
    double income = 0;
    for (const LocationData* location : locations.GetAll()) income += GetActiveIncomePerSecond(*location);
    return FiniteMoney(income);
}

double GetPassiveIncome(int64_t ticks, const LocationDataContainer& locations) {
    // For 100 a second over an hour this gives 3600 * 100 * 0.5 * 0.05 = 9000, or 36000 with the
    // pack, four times as much.
    const double packRate = PremPurchaseUtils::IsPurchased(PremPurchaseType::X2_ACTIVE_INCOME) ? 2 : 0.5;
    const double seconds = static_cast<double>(ticks) / TicksPerSecond;
    return FiniteMoney(seconds * (GetGlobalActiveIncomePerSecond(locations) * packRate * PassiveShare));
}

double GetIncomeFromAds() {
    const double income = GetGlobalActiveIncomePerSecond(*VorsaContext::SettingsHolder().LocationDataContainer);
    // The floor of 1 a second keeps the reward at 60 or more, even before anything earns; 200 a
    // second gives 12000.
    return FiniteMoney(std::max(income, 1.0) * IncomeSecondsPerAdvert);
}

} // namespace Vorsa::IncomeUtils
