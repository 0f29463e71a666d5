#pragma once
// Counts heap allocations made by the benchmark process (global operator new is replaced).

#include <cstdint>
#include <string>

#include <benchmark/benchmark.h>

namespace yg::bench {

// Allocations made since the process started.
uint64_t AllocationCount();

// From now on (until called with false), with YG_ALLOCATION_TRACE set in the environment, each
// allocation prints its caller's stack to standard error, the first 20 of the process only: a
// benchmark arms it after its warm-up to name what allocates in its steady state.
void TraceAllocations(bool on);

// The timed loop of a steady-state benchmark: `step` once per iteration, traced as above, then
// the counter "allocs_per_<unit>" with the allocations the loop made per iteration.
template <typename Step>
void RunCountingAllocations(benchmark::State& state, const std::string& unit, Step&& step) {
  const uint64_t before = AllocationCount();
  TraceAllocations(true);
  for (auto _ : state) step();
  TraceAllocations(false);
  state.counters["allocs_per_" + unit] =
      static_cast<double>(AllocationCount() - before) / static_cast<double>(state.iterations());
}

}  // namespace yg::bench
