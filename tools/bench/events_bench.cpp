/*
 * Sets the cost of raising an event to eight listeners beside that of eight plain virtual calls,
 * and counts the allocations of one raise.
 */
#include <benchmark/benchmark.h>

#include "allocations.h"
#include "framework/core/events/game_event_system.h"

namespace {

constexpr int kListeners = 8;

class Tally : public Component {
public:
    // Kept out of line so that a real call is measured; the unsigned sum may wrap over many
    // iterations without undefined behaviour.
    [[gnu::noinline]] void Add(int points) { total += static_cast<unsigned>(points); }
    virtual void AddVirtually(int points) { total += static_cast<unsigned>(points); }

    unsigned total = 0;
};

void EightVirtualCalls(benchmark::State& state) {
    std::array<Tally, kListeners> tallies;
    for (auto _ : state) {
        for (Tally& tally : tallies) {
            Tally* hidden = &tally;
            // Hides the object's type from the optimiser, which could otherwise call the method
            // directly.
            benchmark::DoNotOptimize(hidden);
            hidden->AddVirtually(1);
        }
    }
}
BENCHMARK(EightVirtualCalls);

void RaiseToEightListeners(benchmark::State& state) {
    std::array<Tally, kListeners> tallies;
    for (Tally& tally : tallies) {
        GameEventSystem::Events().scoreChanged.AddListener({&tally, &Tally::Add}, &tally);
    }
    for (auto _ : state) {
        GameEventSystem::Events().scoreChanged.Invoke(1);
    }
    // Counted after the loop, so subscribing and the first raises are left out.
    const size_t before = AllocationCount();
    GameEventSystem::Events().scoreChanged.Invoke(1);
    const size_t allocations = AllocationCount() - before;
    state.counters["allocations"] = static_cast<double>(allocations);
}
BENCHMARK(RaiseToEightListeners);

}  // namespace
