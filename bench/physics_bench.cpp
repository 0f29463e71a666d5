// The physics world's fixed step and ray queries over many colliders.

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "bench/alloc_counter.h"
#include "platform/engine.h"
#include "platform/physics.h"
#include "platform/random.h"

namespace yg {
namespace {

// N trigger spheres spread over a square field about 3 m apart; one in ten sits next to
// another so that a few pairs touch.
std::vector<SceneObject*> BuildField(Engine& engine, int n) {
  std::vector<SceneObject*> objects;
  // Rounded up so that every object has a cell: 250 objects give 16 columns, the last row partly
  // filled.
  const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
  for (int i = 0; i < n; ++i) {
    SceneObject& o = engine.CreateObject("C");
    const float x = static_cast<float>(i % side) * 3.0f, z = static_cast<float>(i / side) * 3.0f;
    // Object 9 moves from x = 27 to 24.6, which is 0.6 m from object 8 at 24. The benchmarks'
    // sides (16, 32 and 64) are even, so an index ending in 9 never starts a row and has a left
    // neighbour to move towards.
    o.GetTransform().SetPosition({i % 10 == 9 ? x - 2.4f : x, 0, z});
    o.AddComponent<SphereCollider>().isTrigger = true;
    objects.push_back(&o);
  }
  return objects;
}

// The timed part covers moving the colliders as well as the world's step.
void BM_PhysicsStep(benchmark::State& state) {
  Engine engine;
  std::vector<SceneObject*> objects = BuildField(engine, static_cast<int>(state.range(0)));
  engine.Step(0.02f);
  PhysicsWorld& world = engine.Physics();
  float phase = 0;
  // One step ahead of the count keeps first-time allocations out of allocs_per_step.
  world.Step();
  const uint64_t before = bench::AllocationCount();
  for (auto _ : state) {
    // Every collider moves a little each step.
    phase += 0.1f;
    // The offsets sum to a swing of about 0 to 1 m, not a steady drift, and are the same for all
    // objects.
    const Vector3 wobble{0.05f * std::sin(phase), 0, 0};
    for (SceneObject* o : objects) o->GetTransform().Translate(wobble);
    world.Step();
  }
  state.counters["allocs_per_step"] =
      static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(state.iterations());
  state.counters["contacts"] = static_cast<double>(world.ContactCount());
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PhysicsStep)->Arg(250)->Arg(1000)->Arg(4000)->Unit(benchmark::kMicrosecond);

void BM_Raycast(benchmark::State& state) {
  Engine engine;
  BuildField(engine, static_cast<int>(state.range(0)));
  engine.Step(0.02f);
  PhysicsWorld& world = engine.Physics();
  // A fixed seed gives the same 256 rays on each run.
  GlobalRandom().Seed(7);
  std::vector<Ray> rays;
  // Rays start in front of the first row, at z = -5, and head into the field, slanting sideways by
  // at most half their forward travel.
  for (int i = 0; i < 256; ++i)
    rays.push_back({{GlobalRandom().Range(0.0f, 90.0f), 0, -5}, {GlobalRandom().Range(-0.5f, 0.5f), 0, 1}});
  size_t i = 0;
  int hits = 0;
  const uint64_t before = bench::AllocationCount();
  for (auto _ : state) {
    RaycastHit hit;
    // The mask wraps the index because 256 is a power of two: query 256 reuses ray 0. A reach of
    // 200 passes the last row, at z = 93, even on the steepest slant.
    hits += world.Raycast(rays[i++ & 255], hit, 200.0f) ? 1 : 0;
    benchmark::DoNotOptimize(hit);
  }
  state.counters["allocs_per_query"] =
      static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(state.iterations());
  state.counters["hit_ratio"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_Raycast)->Arg(1000);

}  // namespace
}  // namespace yg
