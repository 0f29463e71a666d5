#pragma once
// Seedable pseudo-random generator, a plain value type: copy it to fork a stream, keep one
// per system (loot, level layout, list shuffling) so their sequences stay independent.
//
// Algorithm: xoshiro128** (Blackman and Vigna) on four 32-bit state words s[0..3]. Each draw
// returns rotl(s[1] * 5, 7) * 9 and then advances the state:
//   t = s[1] << 9; s[2] ^= s[0]; s[3] ^= s[1]; s[1] ^= s[2]; s[0] ^= s[3]; s[2] ^= t;
//   s[3] = rotl(s[3], 11).
// Seeding: the int seed, read as an unsigned 32-bit value, starts a splitmix64 sequence; its
// first output fills s[0] (low half) and s[1] (high half), its second s[2] and s[3]. splitmix64
// is a bijection on its counter, so two consecutive outputs are never both zero and the state
// is never all zero (the one state xoshiro cannot leave).
// The same seed gives the same sequence on every platform and build.

#include <array>
#include <bit>
#include <cstdint>

namespace yg {

class Random {
 public:
  using State = std::array<std::uint32_t, 4>;

  // Generator seeded with 0.
  Random() { Seed(0); }
  // Generator seeded with seed.
  explicit Random(int seed) { Seed(seed); }

  // Restarts the sequence from seed.
  void Seed(int seed);

  // Next raw 32-bit draw; every value equally likely.
  std::uint32_t NextUInt();
  // Uniform int with a <= x < b; a when a == b. When b < a the draw is b < x <= a.
  // Unbiased for every span (multiply-shift with rejection, no modulo).
  int Range(int a, int b);
  // Uniform float a + (b - a) * Value(), limited to the closed range between a and b; either
  // order works, both ends can come up.
  float Range(float a, float b);
  // Uniform float in [0, 1] with both ends possible: the top 24 bits of a draw over 2^24 - 1.
  float Value();

  // Raw state words, for saving a sequence position.
  State GetState() const { return state_; }
  // Resumes from saved words; an all-zero state (never produced by this class) is replaced
  // by the state of Seed(0).
  void SetState(const State& state);

  // Same state, so the same sequence from here on.
  bool operator==(const Random&) const = default;

 private:
  // Uniform in [0, bound) for bound > 0.
  std::uint32_t Below(std::uint32_t bound);

  State state_{};
};

// The draws are inline: map generation and loot tables make hundreds of them in a row.

inline std::uint32_t Random::NextUInt() {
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

inline std::uint32_t Random::Below(std::uint32_t bound) {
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

inline int Random::Range(int a, int b) {
  if (a == b) return a;
  // Unsigned arithmetic: spans up to 2^32 - 1 and the final wrap back to int are well defined.
  const auto ua = static_cast<std::uint32_t>(a);
  const auto ub = static_cast<std::uint32_t>(b);
  if (a < b) return static_cast<int>(ua + Below(ub - ua));
  return static_cast<int>(ua - Below(ua - ub));
}

inline float Random::Range(float a, float b) {
  const float x = a + (b - a) * Value();
  // Rounding in a + (b - a) * 1 can land a hair outside; keep the documented range.
  const float lo = a < b ? a : b;
  const float hi = a < b ? b : a;
  return x < lo ? lo : (x > hi ? hi : x);
}

inline float Random::Value() { return static_cast<float>(NextUInt() >> 8) / 16777215.0f; }

// The engine generator, seeded from the clock on first use: one per thread, so that a host
// that makes games on one thread while it steps others on another keeps them apart.
Random& GlobalRandom();

}  // namespace yg
