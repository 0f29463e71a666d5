#pragma once
// StateHash: a fingerprint of a run's state: every live scene's objects (names, activity,
// positions to a thousandth of a unit) in hierarchy order and the run's summary figures.
// The same run gives the same hash on every build.

#include <cstdint>

namespace yg {
class Engine;
}
namespace yg::scenarios {
struct RunSummary;
}

namespace yg::terminal {

uint64_t StateHash(Engine& engine, const scenarios::RunSummary& summary);

}  // namespace yg::terminal
