/*
 * Derives the price of a diamond from the game's income, and restarts the game for a rebirth,
 * whose stored count sets the capacity rate.
 */
#include "economy/balance/GameBalance.h"

#include "core/Context.h"
#include "core/data/DataHelper.h"
#include "core/scenes/SceneLoader.h"
#include "economy/income/IncomeUtils.h"
#include "economy/packs/PremPurchaseUtils.h"
#include "economy/wallet/Money.h"
#include "engine/math/Saturate.h"

#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>

namespace Vorsa::GameBalance {

namespace {

constexpr char RebirthKey[] = "rebirthKey";
constexpr double LeastDiamondPrice = 100;
constexpr double IncomeSecondsPerDiamond = 30;

std::vector<PremPurchaseType> OwnedPacks() {
    std::vector<PremPurchaseType> owned;
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<PremPurchaseType>>([&](auto pack) {
        if (PremPurchaseUtils::IsPurchased(pack.value)) owned.push_back(pack.value);
    });
    return owned;
}

} // namespace

double GetDiamondPrice(const LocationDataContainer& locations) {
    const double income = IncomeUtils::GetGlobalActiveIncomePerSecond(locations);
    // An income of 10 a second gives 300; an income of 2 gives 60, which is raised to 100.
    return std::max(FiniteMoney(income * IncomeSecondsPerDiamond), LeastDiamondPrice);
}

double GetDiamondPriceSeconds(const LocationDataContainer& locations) {
    return std::max(IncomeUtils::GetGlobalActiveIncomePerSecond(locations), LeastDiamondPrice);
}

double GetDiamondPriceInEscape() { return 1; }

double GetRebirthCount() { return static_cast<double>(Context::DataHelper().GetLong(RebirthKey)); }

// Three rebirths give 8. A negative count is taken as 0, so the rate never drops below 1.
double GetRebirthCapacityRate() { return std::pow(2.0, std::max(GetRebirthCount(), 0.0)); }

void RebirthGame() {
    DataHelper& data = Context::DataHelper();
    // The count and the owned packs must be read before `ClearAndRefill`, because they live in
    // what it clears; the callback writes them back.
    const int64_t rebirths = data.GetLong(RebirthKey);
    const std::vector<PremPurchaseType> owned = OwnedPacks();
    data.ClearAndRefill([&] {
        for (const PremPurchaseType pack : owned) PremPurchaseUtils::SetPurchased(pack, true);
        data.SetLong(RebirthKey, SaturatingAdd(rebirths, 1));
    });
    // Loaded last, so the new scene starts from the refilled store.
    Context::SceneLoader().LoadScene("MainScene");
}

} // namespace Vorsa::GameBalance
