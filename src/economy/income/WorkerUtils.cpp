/*
 * Works out a worker's load and the seconds of each step from the workplace's level, the manager's
 * skills and the running bonus. Speed factors are multiplied together into a rate, and base
 * durations are divided by it. The small Calculate functions take their rates from the caller,
 * while GetWorkCycleDuration looks up the bonus itself and combines the steps by kind of
 * workplace.
 */
#include "economy/income/WorkerUtils.h"

#include "economy/VorsaContext.h"
#include "economy/VorsaDataHelper.h"
#include "economy/balance/ManagerUtils.h"
#include "economy/wallet/Money.h"

#include <stdexcept>

namespace Vorsa::WorkerUtils {

using namespace ManagerExtentions;

namespace {

// Null means that the ordinary durations of the setup apply. Floor n uses entry n - 1, so with
// five entries floors 2 to 5 have one, while floor 1 and floors from 6 up do not.
const PremiumFloor* FindPremiumFloor(const Workplace& floor, const WorkplaceSetup& setup, LocationType location) {
    if (location != LocationType::City || !setup.PremiumFloorsSetup) return nullptr;
    const auto& floors = setup.PremiumFloorsSetup->PremiumFloorsData;
    return floor.Number >= 2 && floor.Number <= std::ssize(floors) ? &floors[static_cast<size_t>(floor.Number - 1)]
                                                                   : nullptr;
}

} // namespace

double CalculateCapacity(const Workplace& workplace, const Manager* manager, int bonusCapacityRatio, double boostRate) {
    // The capacity skill does not count on a robbery floor. With a multiplier of 1.5, a capacity
    // of 100 and a bonus ratio of 2, a floor loads 200 and the lift 300.
    const double skill = workplace.Kind() == WorkplaceKind::Robbery ? 1 : GetCapacityMultiplier(manager);
    return FiniteMoney(skill * workplace.Capacity * bonusCapacityRatio * boostRate);
}

double CalculateFiniteCapacity(const Manager* manager, double load) {
    return FiniteMoney(GetAdditionalMoneyMultiplier(manager) * load);
}

// The result is a divisor for walking time: a move of 4 seconds at a scale of 2 takes 2.
float CalculateTimeScale(const Workplace& workplace, const Manager* manager, float bonusSpeedRate, float speedRate,
                         float tapSpeedRate) {
    return bonusSpeedRate * speedRate * GetMoveDurationDivider(manager) * tapSpeedRate * workplace.SpeedRate;
}

// The level's SpeedRate must have been filled in before this is called, because at 0 the divisor
// is 0 too.
float CalculateDropGrabDuration(const Workplace& workplace, const WorkplaceSetup& setup, const Manager* manager,
                                float speedRatio, float speedRate) {
    return setup.DropGrabDuration /
           (GetBagActionDurationDivider(manager) * speedRate * speedRatio * workplace.SpeedRate);
}

float CalculateRobberyDuration(const Workplace& workplace, float setupRobberyDuration, const Manager* manager,
                               float bonusSpeedRatio, float speedRate) {
    return setupRobberyDuration /
           (GetRobberyDurationDivider(manager) * speedRate * bonusSpeedRatio * workplace.SpeedRate);
}

float GetCollectorWorkCycleDuration(int pointsCount, float moveDuration, float timeScale, float dropGrabDuration) {
    if (pointsCount == 0) return -1;
    const auto points = static_cast<float>(pointsCount);
    // Each point is handled once, and each gap between neighbours is travelled both ways. Three
    // points with a move of 2, a scale of 1 and a grab of 1 take 3 + 2 * 2 * 2 = 11 seconds.
    // Callers must check for -1 before dividing by the result.
    return points * dropGrabDuration + (points - 1) * moveDuration / timeScale * 2;
}

float GetDeliveryWorkCycleDuration(float moveDuration, float timeScale, float dropGrabDuration) {
    return moveDuration / timeScale * 2 + dropGrabDuration + dropGrabDuration;
}

// Only the move is scaled here; the other two durations must arrive already scaled. Where two
// people work at once, the longer of their parts counts.
float CalculateRobberyWorkCycleDuration(PremiumType premiumType, float moveDuration, float timeScale,
                                        float dropGrabDuration, float robberyDuration) {
    const float move = moveDuration / timeScale;
    const float handling = 2 * dropGrabDuration;
    const float oneWay = move + handling;
    const float roundTrip = 2 * move + handling;
    switch (premiumType) {
    case PremiumType::None:
    case PremiumType::Room: return roundTrip + robberyDuration;
    case PremiumType::Alcohol: return handling + 2 * move + handling + robberyDuration;
    case PremiumType::Money:
    // With a move of 2, a grab of 1 and a robbery of 5 this is 2 + max(4, 6) = 8, against 11 on an
    // ordinary floor.
    case PremiumType::Laboratory: return move + std::max(oneWay, dropGrabDuration + robberyDuration);
    case PremiumType::Gun:
    case PremiumType::Brothel:
        return 0.25F * robberyDuration + dropGrabDuration + std::max(roundTrip, 0.75F * robberyDuration);
    case PremiumType::Boxin:
    case PremiumType::Cellar: return move + std::max(oneWay, robberyDuration);
    case PremiumType::Safe:
        // The float literals matter: 5 / 7 in integers would be 0.
        return handling + 5.F / 7 * robberyDuration + std::max(roundTrip, 2.F / 7 * robberyDuration);
    case PremiumType::Dealer: {
        const float deal = 0.5F * robberyDuration + dropGrabDuration;
        return move + deal + dropGrabDuration + std::max(oneWay, deal);
    }
    }
    throw std::out_of_range("premiumType");
}

float GetWorkCycleDuration(const Workplace& workplace, const WorkplaceSetup& setup, const Manager* manager,
                           LocationType location) {
    VorsaDataHelper& data = VorsaContext::DataHelper();
    const auto bonus = data.GetBonus(workplace);
    const float speed = bonus ? bonus->SpeedRatio : 1;
    // The level's rate counts twice here. Offline income and diamond prices are balanced against that.
    const float rate = workplace.SpeedRate;
    // The rate is passed in although the function multiplies by SpeedRate itself, which is how it
    // counts twice: a rate of 2 divides the grab by 4.
    const float grab = CalculateDropGrabDuration(workplace, setup, manager, speed, rate);
    const float timeScale = CalculateTimeScale(workplace, manager, speed, rate, 1);

    if (workplace.Kind() == WorkplaceKind::Delivering) return grab + grab + setup.MoveDuration / timeScale * 2;
    if (workplace.Kind() == WorkplaceKind::Collecting) {
        const auto floorsCount = static_cast<int>(data.GetRobberyWorkplaces(location).size());
        return GetCollectorWorkCycleDuration(floorsCount, setup.MoveDuration, timeScale, grab);
    }
    // A premium floor only swaps in its own durations here. Its type is not consulted, so no
    // overlapping work shortens the estimate.
    const PremiumFloor* premium = FindPremiumFloor(workplace, setup, location);
    const float move = premium ? premium->MoveDuration : setup.MoveDuration;
    const float robbery = premium ? premium->RobberyDuration : setup.RobberyDuration;
    // This divisor repeats the one in CalculateRobberyDuration with the rate as its speedRate, so
    // a change to one belongs in both.
    return grab + grab + move / timeScale * 2 + robbery / (rate * speed * rate * GetRobberyDurationDivider(manager));
}

} // namespace Vorsa::WorkerUtils
