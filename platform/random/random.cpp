/*
 * Expands an int seed into the four state words, restores saved states, and lazily builds one
 * clock-seeded generator per thread.
 */
#include "platform/random/random.h"

#include <chrono>

namespace yg {
namespace {

// Advances the caller's counter, so back-to-back calls yield successive outputs.
std::uint64_t SplitMix64(std::uint64_t& counter) {
  std::uint64_t z = (counter += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

}  // namespace

void Random::Seed(int seed) {
  // Going through 32 bits avoids sign extension: -1 starts at 0xFFFFFFFF.
  std::uint64_t counter = static_cast<std::uint32_t>(seed);
  const std::uint64_t first = SplitMix64(counter);
  const std::uint64_t second = SplitMix64(counter);
  state_ = {static_cast<std::uint32_t>(first), static_cast<std::uint32_t>(first >> 32),
            static_cast<std::uint32_t>(second), static_cast<std::uint32_t>(second >> 32)};
}

void Random::SetState(const State& state) {
  // From all zeros every draw would be 0.
  if (state == State{}) {
    Seed(0);
    return;
  }
  state_ = state;
}

Random& GlobalRandom() {
  static thread_local Random instance{[] {
    const auto ticks = static_cast<std::uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
    // Folds the high tick bits into the 32 that Seed uses.
    return static_cast<int>(static_cast<std::uint32_t>(ticks ^ (ticks >> 32)));
  }()};
  return instance;
}

}  // namespace yg
