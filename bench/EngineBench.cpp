/*
 * Measures the engine's frame on a crowded scene and counts the heap allocations made meanwhile.
 * The replaced operator new adds to one global counter, which covers the whole process.
 * CrowdedFrame fills the scene through Scatter, runs frames to settle it, and reads the counter
 * before and after the timed loop.
 */
#include "engine/Engine.h"
#include "engine/content/ContentLibrary.h"
#include "engine/content/Template.h"
#include "engine/scene/Random.h"
#include "engine/tween/Tweens.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>

namespace {

// Atomic because any thread may allocate; relaxed order is enough for a plain tally.
std::atomic<int64_t> allocations;

} // namespace

#ifndef __SANITIZE_ADDRESS__
// Array new ends up here too, by its default definition. Under the address sanitizer this is left
// out and the count stays 0.
[[gnu::noinline]] void* operator new(size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size)) return memory;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, size_t) noexcept { std::free(memory); }
#endif

namespace Vorsa {
namespace {

void Scatter(const std::string& name, const std::string& yaml, int count, bool moving) {
    const Template thing(PerRun<ContentLibrary>().Define(name, yaml));
    const auto anywhere = [] { return glm::vec2{Random::Range(-3.0f, 3.0f), Random::Range(-6.0f, 5.0f)}; };
    for (int i = 0; i < count; ++i) {
        Node& node = thing.Instantiate();
        node.SetAt(anywhere());
        // Endless back and forth, so the sprites still move however many frames are timed.
        if (moving) Tweens::Move(node, anywhere(), Random::Range(1.0f, 3.0f)).SetLoops(Tween::Forever, LoopType::Yoyo);
    }
}

/// Update and draw list for 1,000 moving sprites, 100 figures and 100 labels.
void CrowdedFrame(benchmark::State& state) {
    Engine engine;
    Scatter("sprite", "Image: {picture: Icons/coin}", 1000, true);
    Scatter("figure", "Figure: {figure: Figures/Robber, clip: walk}", 100, false);
    Scatter("label", "Label: {text: 52.37k, outline: 3}", 100, false);
    for (int frame = 0; frame < 300; ++frame) engine.RunFrame(1.0f / 60, true);

    const int64_t before = allocations;
    for (auto _ : state) engine.RunFrame(1.0f / 60, true);
    // The total over all timed frames, not per frame.
    state.counters["allocations"] = static_cast<double>(allocations - before);
    state.counters["draw_calls"] = static_cast<double>(engine.GetRenderer().DrawCalls());
}
BENCHMARK(CrowdedFrame)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Vorsa
