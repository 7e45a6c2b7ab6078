/*
 * Times two economy calculations, the largest affordable upgrade and the total active income, on
 * an Empire built before the timed loop so that its launch is not counted.
 */
#include "Empire.h"
#include "economy/income/IncomeUtils.h"

#include <benchmark/benchmark.h>

namespace Vorsa {

namespace {

/// From level 1 with 1e200 money: for the couriers, the lift and the first floor.
void LargestUpgrade(benchmark::State& state) {
    const Empire empire;
    const LocationData& city = Syndicate::Locations().Get(LocationType::City);
    const auto kind = static_cast<size_t>(state.range(0));
    // One index picks both the setup here and the workplace below, so this order must match that
    // of GetAllWorkplaces; the range 0 to 2 covers just these three.
    const WorkplaceSetup* setups[]{&city.DeliveringSetup, &city.CollectingSetup, &city.RobberySetup};
    const auto workplace = VorsaContext::DataHelper().GetAllWorkplaces(city.Type)[kind];
    for (auto _ : state) benchmark::DoNotOptimize(GameBalance::CalcMaxUpgradeInfo(*setups[kind], *workplace, 1e200));
}
BENCHMARK(LargestUpgrade)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

void IncomeOfFourFullLocations(benchmark::State& state) {
    const Empire empire;
    for (auto _ : state) benchmark::DoNotOptimize(IncomeUtils::GetGlobalActiveIncomePerSecond(Syndicate::Locations()));
}
BENCHMARK(IncomeOfFourFullLocations)->Unit(benchmark::kMillisecond);

} // namespace

} // namespace Vorsa
