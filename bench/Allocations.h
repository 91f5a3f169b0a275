#pragma once

#include "bench/Pair.h"

namespace QZ::Bench {

/// How often the program has called `operator new`.
std::size_t AllocationCount();

/// Times `work` after warming it up, and fails the benchmark if it then allocates.
void RunWithoutAllocating(benchmark::State& state, auto work) {
    for (int i = 0; i < 5; ++i) work();
    std::size_t allocations = 0;
    for (auto _ : state) {
        allocations -= AllocationCount();
        work();
        allocations += AllocationCount();
    }
    if (allocations > 0) state.SkipWithError("allocates after warming up");
}

}  // namespace QZ::Bench
