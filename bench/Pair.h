#pragma once

#include <benchmark/benchmark.h>

#include "game/Namespace.h"

namespace QZ::Bench {
using namespace Game;
}

/// Registers our way of doing some work, and the plainest way, as NAME/ours and NAME/floor.
#define BENCHMARK_PAIR(name, ours, floor) \
    BENCHMARK(ours)->Name(name "/ours");  \
    BENCHMARK(floor)->Name(name "/floor")
