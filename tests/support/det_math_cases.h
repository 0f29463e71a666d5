#pragma once
// The arguments the deterministic maths is checked on, with the bits every build must give:
// a table of edge values and, per function, a sweep of generated arguments summed up in a
// hash of the results' bits. Shared by the native test and the program the same test builds
// with emscripten and runs under node (tests/support/det_math_main.cpp), so no test framework.

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "platform/math/det_math.h"

namespace yg::det_check {

enum class Fn { Sin, Cos, Tan, Asin, Acos, Atan, Atan2, Log, Exp, Pow, SinF, CosF, TanF, Atan2F, AcosF, PowF, HypotF };

constexpr const char* kFnNames[] = {"sin",  "cos",  "tan",  "asin",   "acos",  "atan", "atan2", "log",   "exp",
                                    "pow",  "sinf", "cosf", "tanf", "atan2f", "acosf", "powf", "hypotf"};
inline const char* Name(Fn fn) { return kFnNames[static_cast<int>(fn)]; }
inline bool IsFloat(Fn fn) { return fn >= Fn::SinF; }
inline bool TakesTwo(Fn fn) { return fn == Fn::Atan2 || fn == Fn::Pow || fn == Fn::Atan2F || fn == Fn::PowF || fn == Fn::HypotF; }

// BitCast, which the emscripten's C++ library lacks.
template <typename To, typename From>
To BitCast(const From& from) {
  static_assert(sizeof(To) == sizeof(From));
  To to;
  std::memcpy(&to, &from, sizeof to);
  return to;
}

// The function at (a, b) (b unused by one-argument ones); float functions get float arguments
// and their result comes back widened, exactly.
inline double Eval(Fn fn, double a, double b) {
  // (Only float functions are given float arguments: a double one's may be beyond the float range.)
  const float fa = IsFloat(fn) ? static_cast<float>(a) : 0.0f, fb = IsFloat(fn) ? static_cast<float>(b) : 0.0f;
  switch (fn) {
    case Fn::Sin: return det::Sin(a);
    case Fn::Cos: return det::Cos(a);
    case Fn::Tan: return det::Tan(a);
    case Fn::Asin: return det::Asin(a);
    case Fn::Acos: return det::Acos(a);
    case Fn::Atan: return det::Atan(a);
    case Fn::Atan2: return det::Atan2(a, b);
    case Fn::Log: return det::Log(a);
    case Fn::Exp: return det::Exp(a);
    case Fn::Pow: return det::Pow(a, b);
    case Fn::SinF: return det::Sin(fa);
    case Fn::CosF: return det::Cos(fa);
    case Fn::TanF: return det::Tan(fa);
    case Fn::Atan2F: return det::Atan2(fa, fb);
    case Fn::AcosF: return det::Acos(fa);
    case Fn::PowF: return det::Pow(fa, fb);
    case Fn::HypotF: return det::Hypot(fa, fb);
  }
  return 0;
}

// The result's bits: 64 of a double, 32 of a float.
inline uint64_t ResultBits(Fn fn, double r) {
  return IsFloat(fn) ? BitCast<uint32_t>(static_cast<float>(r)) : BitCast<uint64_t>(r);
}

struct Case {
  Fn fn;
  double a, b;
  uint64_t bits;  // of the result
};

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kMax = std::numeric_limits<double>::max();
constexpr double kTiny = std::numeric_limits<double>::denorm_min();
constexpr double kPi = 0x1.921fb54442d18p+1;

// clang-format off
inline const Case kCases[] = {
#include "tests/support/det_math_cases.inc"
};
// clang-format on

// splitmix64: the sweeps' arguments.
struct Generator {
  uint64_t state;
  uint64_t Next() {
    uint64_t z = (state += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
  }
  // Uniform in [lo, hi].
  double Uniform(double lo, double hi) { return lo + (hi - lo) * (static_cast<double>(Next() >> 11) * 0x1p-53); }
  // A random significand at a random power of two in [2^e0, 2^e1], either sign when `signs`.
  double Scaled(int e0, int e1, bool signs) {
    const double m = 1.0 + static_cast<double>(Next() >> 12) * 0x1p-52;
    const int e = e0 + static_cast<int>(Next() % static_cast<uint64_t>(e1 - e0 + 1));
    const double v = std::ldexp(m, e);
    return signs && (Next() & 1) ? -v : v;
  }
};

constexpr int kSweepSize = 4096;

// Calls f(a, b) on the sweep's arguments of `fn`.
template <typename F>
void ForEachSweepArgument(Fn fn, F&& f) {
  Generator g{0x5eed0000ull + static_cast<uint64_t>(fn)};
  for (int i = 0; i < kSweepSize; ++i) {
    const int part = i % 8;  // most arguments where the game's are, some far out
    double a = 0, b = 0;
    switch (fn) {
      case Fn::Sin: case Fn::Cos: case Fn::Tan: case Fn::SinF: case Fn::CosF: case Fn::TanF:
        a = part < 5 ? g.Uniform(-10, 10) : part < 7 ? g.Uniform(-1e6, 1e6) : g.Scaled(20, IsFloat(fn) ? 120 : 1020, true);
        break;
      case Fn::Asin: case Fn::Acos: case Fn::AcosF:
        a = part < 6 ? g.Uniform(-1, 1) : (part == 6 ? 1 : -1) * (1 - g.Scaled(-40, -1, false));
        break;
      case Fn::Atan:
        a = part < 4 ? g.Uniform(-4, 4) : g.Scaled(-40, 80, true);
        break;
      case Fn::Atan2: case Fn::Atan2F:
        a = part < 6 ? g.Uniform(-100, 100) : g.Scaled(-60, 60, true);
        b = part < 6 ? g.Uniform(-100, 100) : g.Scaled(-60, 60, true);
        break;
      case Fn::Log:
        a = part < 4 ? g.Uniform(0.5, 2) : part < 7 ? g.Scaled(-1022, 1023, false) : g.Uniform(0, 0x1p-1022);
        break;
      case Fn::Exp:
        a = part < 5 ? g.Uniform(-20, 20) : g.Uniform(-745, 709.7);
        break;
      case Fn::Pow: case Fn::PowF:
        if (part < 4) {
          a = g.Uniform(0, 100);
          b = g.Uniform(-10, 10);
        } else if (part < 6) {
          a = g.Uniform(0.9, 1.1);
          b = g.Uniform(-500, 500);
        } else if (part == 6) {
          a = g.Uniform(-10, 10);
          b = std::floor(g.Uniform(-20, 20));
        } else {
          a = g.Scaled(-20, 20, false);
          b = g.Uniform(-30, 30);
        }
        break;
      case Fn::HypotF:
        a = part < 6 ? g.Uniform(-100, 100) : g.Scaled(-130, 120, true);
        b = part < 6 ? g.Uniform(-100, 100) : g.Scaled(-130, 120, true);
        break;
    }
    if (IsFloat(fn)) {  // the arguments the float function really gets
      a = static_cast<float>(a);
      b = static_cast<float>(b);
    }
    f(a, b);
  }
}

// FNV-1a over the bits of every result of a sweep.
inline uint64_t SweepHash(Fn fn) {
  uint64_t h = 0xcbf29ce484222325ull;
  ForEachSweepArgument(fn, [&](double a, double b) {
    const uint64_t bits = ResultBits(fn, Eval(fn, a, b));
    for (int k = 0; k < 8; ++k) {
      h ^= (bits >> (8 * k)) & 0xff;
      h *= 0x100000001b3ull;
    }
  });
  return h;
}

constexpr int kFnCount = static_cast<int>(Fn::HypotF) + 1;

// The stored hash of each function's sweep, in Fn order.
inline constexpr uint64_t kSweepHashes[kFnCount] = {
#include "tests/support/det_math_sweeps.inc"
};

inline std::string Hex(uint64_t v) {
  char text[24];
  std::snprintf(text, sizeof text, "0x%016llx", static_cast<unsigned long long>(v));
  return text;
}

// Every disagreement with the stored bits, described; empty when all agree. A NaN result
// only has to be a NaN (a NaN's sign and payload are the target's).
inline std::vector<std::string> Mismatches() {
  std::vector<std::string> out;
  for (const Case& c : kCases) {
    const double r = Eval(c.fn, c.a, c.b);
    const uint64_t bits = ResultBits(c.fn, r);
    const bool nanExpected = IsFloat(c.fn) ? std::isnan(BitCast<float>(static_cast<uint32_t>(c.bits)))
                                           : std::isnan(BitCast<double>(c.bits));
    if (nanExpected ? std::isnan(r) : bits == c.bits) continue;
    char text[160];
    std::snprintf(text, sizeof text, "%s(%a%s%a) gives %s, stored %s", Name(c.fn), c.a, TakesTwo(c.fn) ? ", " : "",
                  TakesTwo(c.fn) ? c.b : 0.0, Hex(bits).c_str(), Hex(c.bits).c_str());
    out.push_back(text);
  }
  for (int f = 0; f < kFnCount; ++f) {
    const uint64_t h = SweepHash(static_cast<Fn>(f));
    if (h != kSweepHashes[f])
      out.push_back(std::string(Name(static_cast<Fn>(f))) + " sweep hashes to " + Hex(h) + ", stored " +
                    Hex(kSweepHashes[f]));
  }
  return out;
}

}  // namespace yg::det_check
