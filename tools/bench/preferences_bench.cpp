/*
 * Times one preference change together with its flush, in a temporary folder named after the
 * process so that parallel runs stay apart.
 */
#include <benchmark/benchmark.h>
#include <unistd.h>

#include "engine/core/format.h"
#include "engine/device/preferences.h"

using namespace engine;

static void SaveAndFlushOneValue(benchmark::State& state) {
    const auto folder = std::filesystem::temp_directory_path() / Format("kessa-bench-{}", getpid());
    Preferences::Open(folder);
    int value = 0;
    for (auto _ : state) {
        // The value grows each round, so no save repeats the one before.
        Preferences::SetInt("score", ++value);
        Preferences::Flush();
    }
    Preferences::Close();
    std::filesystem::remove_all(folder);
}
BENCHMARK(SaveAndFlushOneValue)->Unit(benchmark::kMicrosecond)->UseRealTime();
