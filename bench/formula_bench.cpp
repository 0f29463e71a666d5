// Formula assets: a compiled formula against the same arithmetic in C++ and against compiling anew.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>

#include "bench/alloc_counter.h"
#include "foundation/formula_parser.h"
#include "foundation/function_asset.h"
#include "platform/math/det_math.h"

namespace yg {
namespace {

// Three loops feed the same walking input to one formula: through a FunctionAsset parsed before
// timing starts, through std::pow in C++, and through a FormulaParser built anew on each pass.
// Each loop takes the allocation count just before it begins and hands it to ReportAllocations, so
// setup stays out of allocs_per_eval. The input advances before it is used, so the first value
// evaluated is 0.25.
constexpr const char* kFormula = "10 + 2 * x ^ 1.5";

// The inputs walk 0, 0.25, ... 63.75 and wrap, so no two neighbouring evaluations repeat.
float NextInput(float x) { return x >= 63.75f ? 0.0f : x + 0.25f; }

void ReportAllocations(benchmark::State& state, uint64_t before) {
  state.counters["allocs_per_eval"] =
      static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(state.iterations());
  state.SetItemsProcessed(state.iterations());
}

void BM_FormulaCached(benchmark::State& state) {
  FunctionAsset asset;
  asset.functionType = FunctionType::Math;
  asset.SetMath(kFormula);
  benchmark::DoNotOptimize(asset.GetData(1.0f));  // the first call parses
  float x = 0.0f;
  const uint64_t before = bench::AllocationCount();
  for (auto _ : state) {
    x = NextInput(x);
    benchmark::DoNotOptimize(asset.GetData(x));
  }
  ReportAllocations(state, before);
}
BENCHMARK(BM_FormulaCached);

// The same arithmetic written in C++, with the pow the game computes with (the formulas' and
// the code's alike: the one that gives the same bits in every build).
void BM_FormulaHandWritten(benchmark::State& state) {
  float x = 0.0f;
  const uint64_t before = bench::AllocationCount();
  for (auto _ : state) {
    x = NextInput(x);
    benchmark::DoNotOptimize(x);
    benchmark::DoNotOptimize(static_cast<float>(10.0 + 2.0 * det::Pow(static_cast<double>(x), 1.5)));
  }
  ReportAllocations(state, before);
}
BENCHMARK(BM_FormulaHandWritten);

// The same with the C library's pow, which the game no longer calls: what our pow costs.
void BM_FormulaHandWrittenLibraryPow(benchmark::State& state) {
  float x = 0.0f;
  const uint64_t before = bench::AllocationCount();
  for (auto _ : state) {
    x = NextInput(x);
    benchmark::DoNotOptimize(x);
    benchmark::DoNotOptimize(static_cast<float>(10.0 + 2.0 * std::pow(static_cast<double>(x), 1.5)));
  }
  ReportAllocations(state, before);
}
BENCHMARK(BM_FormulaHandWrittenLibraryPow);

void BM_FormulaParseEveryCall(benchmark::State& state) {
  float x = 0.0f;
  const uint64_t before = bench::AllocationCount();
  for (auto _ : state) {
    x = NextInput(x);
    FormulaParser parser(kFormula);
    benchmark::DoNotOptimize(parser.Evaluate(x));
  }
  ReportAllocations(state, before);
}
BENCHMARK(BM_FormulaParseEveryCall);

}  // namespace
}  // namespace yg
