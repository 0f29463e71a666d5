// A long battle allocates nothing once warm: the heap is watched through the sanitizer's
// allocation hooks of the test build, so no operator new is replaced.

#include <gtest/gtest.h>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "app/scenarios/battle_arena.h"
#include "app/scenarios/game_content.h"
#include "foundation/array_utility.h"
#include "platform/engine.h"
#include "platform/random.h"

#if defined(__SANITIZE_ADDRESS__)
#define YG_ALLOCATION_HOOKS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define YG_ALLOCATION_HOOKS 1
#endif
#endif

#if defined(YG_ALLOCATION_HOOKS)
// The sanitizer runtime's interface (its headers do not come with every compiler).
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*malloc_hook)(const volatile void*, size_t),
                                                         void (*free_hook)(const volatile void*));
extern "C" void __sanitizer_print_stack_trace();
#endif

namespace yg {
namespace {

#if defined(YG_ALLOCATION_HOOKS)
// The hooks are process-wide; only the test below turns the counting on.
std::atomic<bool> gCounting{false};
std::atomic<uint64_t> gAllocations{0};

void CountAllocation(const volatile void*, size_t) {
  if (!gCounting.load(std::memory_order_relaxed)) return;
  // The first few name their callers, which is what a failure needs.
  if (gAllocations.fetch_add(1, std::memory_order_relaxed) < 40 && std::getenv("YG_ALLOCATION_TRACE"))
    __sanitizer_print_stack_trace();
}
void IgnoreFree(const volatile void*) {}
#endif

TEST(BattleAllocations, ALongBattleAllocatesNothingAfterItsFirstHundredFrames) {
#if !defined(YG_ALLOCATION_HOOKS)
  GTEST_SKIP() << "the allocation hooks come with the sanitizer build";
#else
  Engine engine;
  ASSERT_TRUE(LoadGameContent(engine, DefaultContentFolder()).empty());
  GlobalRandom().Seed(5);
  ArrayUtility::SeedShuffle(5);
  scenarios::BuildBattleArena(engine, 6);
  constexpr float kFrame = 1.0f / 30.0f;
  for (int i = 0; i < 100; ++i) engine.Step(kFrame);
  __sanitizer_install_malloc_and_free_hooks(CountAllocation, IgnoreFree);
  gAllocations = 0;
  gCounting = true;
  for (int i = 100; i < 10000; ++i) engine.Step(kFrame);
  gCounting = false;
  EXPECT_EQ(gAllocations.load(), 0u) << "set YG_ALLOCATION_TRACE=1 to print the first allocations' callers";
#endif
}

}  // namespace
}  // namespace yg
