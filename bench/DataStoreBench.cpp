#include "core/TestStore.h"
#include "core/cloud/Snapshot.h"
#include "core/text/LargeNumber.h"
#include "economy/records/Task.h"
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

/// The same saves, ten to a frame: each frame's reach the writer together, as one group. Per save, as above.
void FrameSave(benchmark::State& state) {
    constexpr int PerFrame = 10;
    const TempFolder folder;
    TestStore store(folder.Path() / "bench.db");
    const auto burglar = store.AddBurglar();
    burglar->Since = 639'032'112'000'000'001;
    for (auto _ : state) {
        store.Together([&] {
            for (int save = 0; save < PerFrame; ++save) {
                burglar->Loot += 1234.5678;
                store.Set(burglar);
            }
        });
    }
    state.SetItemsProcessed(state.iterations() * PerFrame);
}
BENCHMARK(FrameSave)->Iterations(5'000);

/// The writer's side: a thousand saves run in one transaction, as at a pause, with the checkpoint after it. Per save.
void WriterBatch(benchmark::State& state) {
    constexpr int Saves = 1'000;
    const TempFolder folder;
    TestStore store(folder.Path() / "bench.db");
    const auto burglar = store.AddBurglar();
    store.Data().OnPause();
    for (auto _ : state) {
        state.PauseTiming();
        for (int save = 0; save < Saves; ++save) {
            burglar->Loot += 1234.5678;
            store.Set(burglar);
        }
        state.ResumeTiming();
        store.Data().OnPause();
    }
    state.SetItemsProcessed(state.iterations() * Saves);
}
BENCHMARK(WriterBatch)->Iterations(200);

/// A cloud copy of that many tasks read and put in the place of the saved game, as far as the disk. One iteration: the
/// time is the point.
void CloudLoad(benchmark::State& state) {
    const TempFolder folder;
    const RecordTypes types{&RecordType::Of<HashedLong>(), &RecordType::Of<Task>()};
    DataStore store;
    store.Open(std::make_unique<SqliteDataContainer>(folder.Path() / "bench.db", types), types);
    SavedData copy{{types[0], {}}, {types[1], {}}};
    for (int id = 1; id <= state.range(0); ++id) {
        auto task = std::make_shared<Task>();
        task->Id = id;
        task->SetupNumber = 1 + id % 20;
        task->MoneyCountMinutes = 0.4;
        copy[1].records.push_back(std::move(task));
    }
    const std::string text = Snapshot::Write(copy, 639'032'112'000'000'000);
    for (auto _ : state) {
        store.ApplyData(Snapshot::Read(text, types));
        store.Data().OnPause();
    }
    state.counters["MB"] = static_cast<double>(text.size()) / 1e6;
}
BENCHMARK(CloudLoad)->Arg(10'000)->Arg(100'000)->Arg(1'000'000)->Iterations(1)->Unit(benchmark::kSecond);

void MoneyText(benchmark::State& state) {
    double money = 1234;
    for (auto _ : state) benchmark::DoNotOptimize(LargeNumber::ToString(money += 77.7));
}
BENCHMARK(MoneyText);

} // namespace
} // namespace Vorsa
