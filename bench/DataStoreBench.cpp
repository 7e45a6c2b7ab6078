#include "core/TestStore.h"
#include "core/text/LargeNumber.h"
#include "support/TempFolder.h"

#include <benchmark/benchmark.h>

namespace Vorsa {
namespace {

void HashedRead(benchmark::State& state) {
    const TempFolder folder;
    TestStore store(folder.Path() / "bench.db");
    for (int i = 0; i < 300; ++i) store.SetDouble("value_" + std::to_string(i), i);
    store.SetDouble("PlayerState_money", 123456789.12345678);
    for (auto _ : state) benchmark::DoNotOptimize(store.GetDouble("PlayerState_money"));
}
BENCHMARK(HashedRead);

/// The CPU column is the main thread's share. The count is fixed, since the writer has to run every statement.
void RecordSave(benchmark::State& state) {
    const TempFolder folder;
    TestStore store(folder.Path() / "bench.db");
    const auto burglar = store.AddBurglar();
    burglar->Since = 639'032'112'000'000'001;
    for (auto _ : state) {
        burglar->Loot += 1234.5678;
        store.Set(burglar);
    }
}
BENCHMARK(RecordSave)->Iterations(50'000);

void MoneyText(benchmark::State& state) {
    double money = 1234;
    for (auto _ : state) benchmark::DoNotOptimize(LargeNumber::ToString(money += 77.7));
}
BENCHMARK(MoneyText);

} // namespace
} // namespace Vorsa
