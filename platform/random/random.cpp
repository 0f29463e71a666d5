#include "platform/random/random.h"

#include <bit>
#include <chrono>

namespace yg {
namespace {

std::uint64_t SplitMix64(std::uint64_t& counter) {
  std::uint64_t z = (counter += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

}  // namespace

void Random::Seed(int seed) {
  std::uint64_t counter = static_cast<std::uint32_t>(seed);
  const std::uint64_t first = SplitMix64(counter);
  const std::uint64_t second = SplitMix64(counter);
  state_ = {static_cast<std::uint32_t>(first), static_cast<std::uint32_t>(first >> 32),
            static_cast<std::uint32_t>(second), static_cast<std::uint32_t>(second >> 32)};
}

void Random::SetState(const State& state) {
  if (state == State{}) {
    Seed(0);
    return;
  }
  state_ = state;
}

std::uint32_t Random::NextUInt() {
  State& s = state_;
  const std::uint32_t result = std::rotl(s[1] * 5u, 7) * 9u;
  const std::uint32_t t = s[1] << 9;
  s[2] ^= s[0];
  s[3] ^= s[1];
  s[1] ^= s[2];
  s[0] ^= s[3];
  s[2] ^= t;
  s[3] = std::rotl(s[3], 11);
  return result;
}

std::uint32_t Random::Below(std::uint32_t bound) {
  // Lemire: the high word of draw * bound is uniform once the low words that fall in the
  // 2^32 mod bound uneven leftover are rejected.
  std::uint64_t product = std::uint64_t{NextUInt()} * bound;
  auto low = static_cast<std::uint32_t>(product);
  if (low < bound) {
    const std::uint32_t threshold = (0u - bound) % bound;
    while (low < threshold) {
      product = std::uint64_t{NextUInt()} * bound;
      low = static_cast<std::uint32_t>(product);
    }
  }
  return static_cast<std::uint32_t>(product >> 32);
}

int Random::Range(int a, int b) {
  if (a == b) return a;
  // Unsigned arithmetic: spans up to 2^32 - 1 and the final wrap back to int are well defined.
  const auto ua = static_cast<std::uint32_t>(a);
  const auto ub = static_cast<std::uint32_t>(b);
  if (a < b) return static_cast<int>(ua + Below(ub - ua));
  return static_cast<int>(ua - Below(ua - ub));
}

float Random::Range(float a, float b) {
  const float x = a + (b - a) * Value();
  // Rounding in a + (b - a) * 1 can land a hair outside; keep the documented range.
  const float lo = a < b ? a : b;
  const float hi = a < b ? b : a;
  return x < lo ? lo : (x > hi ? hi : x);
}

float Random::Value() { return static_cast<float>(NextUInt() >> 8) / 16777215.0f; }

Random& GlobalRandom() {
  static Random instance{[] {
    const auto ticks = static_cast<std::uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
    return static_cast<int>(static_cast<std::uint32_t>(ticks ^ (ticks >> 32)));
  }()};
  return instance;
}

}  // namespace yg
