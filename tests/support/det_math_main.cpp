// The deterministic maths against the stored bits, outside any test framework: the platform
// tests build this with emscripten and run it under node, so the WebAssembly build is held to
// the same bits as the native one. `--print` writes the bits this build computes instead.

#include <cstdio>
#include <cstring>

#include "tests/support/det_math_cases.h"

int main(int argc, char** argv) {
  using namespace yg::det_check;
  if (argc > 1 && std::strcmp(argv[1], "--print") == 0) {
    for (const Case& c : kCases) std::printf("%s\n", Hex(ResultBits(c.fn, Eval(c.fn, c.a, c.b))).c_str());
    for (int f = 0; f < kFnCount; ++f) std::printf("sweep %s\n", Hex(SweepHash(static_cast<Fn>(f))).c_str());
    return 0;
  }
  const std::vector<std::string> mismatches = Mismatches();
  for (const std::string& m : mismatches) std::printf("%s\n", m.c_str());
  if (!mismatches.empty()) return 1;
  std::printf("same bits: %zu edge cases and %d sweeps of %d\n", sizeof kCases / sizeof kCases[0], kFnCount,
              kSweepSize);
  return 0;
}
