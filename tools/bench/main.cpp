/*
 * Runs the registered benchmarks, or a single game measure when the first argument asks for one
 * and a second is given. The replaced operator new keeps a running total, so callers compare two
 * AllocationCount readings.
 */
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <new>

#include "allocations.h"
#include "engine/data/content_files.h"
#include "game_measure.h"

namespace {

// One counter per thread: a reader sees only the allocations its own thread made.
thread_local size_t allocations = 0;

}  // namespace

size_t AllocationCount() {
    return allocations;
}

// The address sanitizer brings its own pair, and nothing is measured under it.
#if !__has_feature(address_sanitizer)
void* operator new(size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size)) {
        return memory;
    }
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, size_t) noexcept {
    std::free(memory);
}
#endif

int main(int argc, char** argv) {
    if (argc > 2 && argv[1] == kMeasureOption) {
        return RunGameMeasure(argv[2], argc > 3 ? argv[3] : "");
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    // Comes before any benchmark body runs.
    engine::ContentFiles::AddShippedFolders();
    benchmark::RunSpecifiedBenchmarks();
}
