#include "foundation/array_utility.h"

#include <chrono>
#include <cstdint>

namespace yg {

Random& ArrayUtility::rng() {
  static thread_local Random generator{[] {
    const auto ticks =
        static_cast<std::uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
    // Salted so that it never repeats the engine generator's clock seed taken at the same tick.
    const std::uint64_t mixed = (ticks ^ (ticks >> 32)) ^ 0x9E3779B9u;
    return static_cast<int>(static_cast<std::uint32_t>(mixed));
  }()};
  return generator;
}

void ArrayUtility::SeedShuffle(int seed) { rng().Seed(seed); }

}  // namespace yg
