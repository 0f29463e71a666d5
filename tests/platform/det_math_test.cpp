// The deterministic maths: the stored bits (the same as the WebAssembly build gives), and
// accuracy against the C library's long double functions.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "tests/support/det_math_cases.h"

namespace yg {
namespace {

using det_check::Fn;

long double Reference(Fn fn, long double a, long double b) {
  switch (fn) {
    case Fn::Sin: case Fn::SinF: return sinl(a);
    case Fn::Cos: case Fn::CosF: return cosl(a);
    case Fn::Tan: case Fn::TanF: return tanl(a);
    case Fn::Asin: return asinl(a);
    case Fn::Acos: case Fn::AcosF: return acosl(a);
    case Fn::Atan: return atanl(a);
    case Fn::Atan2: case Fn::Atan2F: return atan2l(a, b);
    case Fn::Log: return logl(a);
    case Fn::Exp: return expl(a);
    case Fn::Pow: case Fn::PowF: return powl(a, b);
    case Fn::HypotF: return hypotl(a, b);
  }
  return 0;
}

// |got - true| in units of the last place of the true value rounded to the result's type
// (at the smallest subnormal spacing below the normal range); infinite when they are not
// both NaN, both the same infinity, or both finite.
double UlpError(Fn fn, double got, long double truth) {
  if (std::isnan(truth) || std::isnan(got)) return std::isnan(truth) && std::isnan(got) ? 0 : INFINITY;
  const bool isFloat = det_check::IsFloat(fn);
  const long double rounded = isFloat ? static_cast<long double>(static_cast<float>(truth))
                                      : static_cast<long double>(static_cast<double>(truth));
  if (std::isinf(rounded) || std::isinf(got)) return rounded == got ? 0 : INFINITY;
  const int digits = isFloat ? 24 : 53, lowest = isFloat ? -149 : -1074;
  const int exponent = rounded == 0 ? lowest : std::max(std::ilogb(static_cast<double>(rounded)) - (digits - 1), lowest);
  return static_cast<double>(fabsl(static_cast<long double>(got) - truth) / ldexpl(1.0L, exponent));
}

TEST(DetMath, GivesTheStoredBits) {
  std::string all;
  for (const std::string& m : det_check::Mismatches()) all += m + "\n";
  EXPECT_EQ(all, "");
}

// Within an ulp of the true value everywhere (most results are the correctly rounded ones), and
// the signed zeros and infinities the C library gives.
TEST(DetMath, IsWithinAnUlpOfTheTrueValue) {
  constexpr double kTolerance = 1.0;
  double worst[det_check::kFnCount] = {};
  auto check = [&](Fn fn, double a, double b) {
    if (det_check::IsFloat(fn)) {  // what the float function is given
      a = static_cast<float>(a);
      b = static_cast<float>(b);
    }
    const double got = det_check::Eval(fn, a, b);
    const double e = UlpError(fn, got, Reference(fn, a, b));
    double& w = worst[static_cast<int>(fn)];
    if (e > kTolerance && e > w)
      ADD_FAILURE() << det_check::Name(fn) << "(" << std::hexfloat << a << ", " << b << ") = " << got << ", "
                    << std::defaultfloat << e << " ulp off";
    w = std::max(w, e);
    if (got == 0 || std::isinf(got)) {
      // Signs of zeros and infinities as the double C library has them.
      const float fa = det_check::IsFloat(fn) ? static_cast<float>(a) : 0.0f;
      const float fb = det_check::IsFloat(fn) ? static_cast<float>(b) : 0.0f;
      double libc = 0;
      switch (fn) {
        case Fn::Sin: libc = std::sin(a); break;
        case Fn::Tan: libc = std::tan(a); break;
        case Fn::Asin: libc = std::asin(a); break;
        case Fn::Acos: libc = std::acos(a); break;
        case Fn::Atan: libc = std::atan(a); break;
        case Fn::Atan2: libc = std::atan2(a, b); break;
        case Fn::Log: libc = std::log(a); break;
        case Fn::Exp: libc = std::exp(a); break;
        case Fn::Pow: libc = std::pow(a, b); break;
        case Fn::PowF: libc = std::pow(fa, fb); break;
        case Fn::Atan2F: libc = std::atan2(fa, fb); break;
        case Fn::SinF: libc = std::sin(fa); break;
        default: return;
      }
      if (libc == got) EXPECT_EQ(std::signbit(libc), std::signbit(got)) << det_check::Name(fn) << "(" << a << ", " << b << ")";
    }
  };
  for (const det_check::Case& c : det_check::kCases) check(c.fn, c.a, c.b);
  for (int f = 0; f < det_check::kFnCount; ++f)
    det_check::ForEachSweepArgument(static_cast<Fn>(f), [&](double a, double b) { check(static_cast<Fn>(f), a, b); });
  for (int f = 0; f < det_check::kFnCount; ++f)
    RecordProperty(std::string("worst_ulp_") + det_check::Name(static_cast<Fn>(f)), std::to_string(worst[f]));
}

// What `command` prints (both streams, the first few thousand characters) and its status.
std::string RunCommand(const std::string& command, int& status) {
  std::string output;
  status = -1;
  if (FILE* pipe = popen((command + " 2>&1").c_str(), "r")) {
    char line[512];
    while (std::fgets(line, sizeof line, pipe))
      if (output.size() < 4000) output += line;
    status = pclose(pipe);
  }
  return output;
}

// The same cases compiled with emscripten and run under node give the same bits.
TEST(DetMath, WebAssemblyGivesTheSameBits) {
  if (std::system("command -v em++ >/dev/null 2>&1 && command -v node >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "emscripten (em++) or node is not installed: the WebAssembly build of the maths is not checked";
  const std::filesystem::path source = YG_SOURCE_DIR;
  const std::filesystem::path out = std::filesystem::temp_directory_path() / ("yg-det-math-" + std::to_string(::getpid()));
  std::filesystem::create_directories(out);
  const std::string js = (out / "det_math.js").string();
  // One file (the module inlined): the loader of this emscripten cannot fetch a file under node.
  int status = 0;
  const std::string log = RunCommand("NODE_PATH=${NODE_PATH:-/usr/share/nodejs} em++ -std=c++20 -O3 -ffp-contract=off -I'" +
                                  source.string() + "' '" + (source / "tests/support/det_math_main.cpp").string() +
                                  "' '" + (source / "platform/math/det_math.cpp").string() +
                                  "' -sENVIRONMENT=node -sSINGLE_FILE=1 -o '" + js + "'",
                              status);
  if (status == 0) {
    const std::string output = RunCommand("node '" + js + "'", status);
    EXPECT_EQ(status, 0) << output;
    EXPECT_NE(output.find("same bits"), std::string::npos) << output;
  } else {
    ADD_FAILURE() << "em++ failed:\n" << log;
  }
  std::filesystem::remove_all(out);
}

}  // namespace
}  // namespace yg
