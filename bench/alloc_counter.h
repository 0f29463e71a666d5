#pragma once
// Counts heap allocations made by the benchmark process (global operator new is replaced).

#include <cstdint>

namespace yg::bench {

// Allocations made since the process started.
uint64_t AllocationCount();

}  // namespace yg::bench
