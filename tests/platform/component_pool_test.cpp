// The component pool: places of one size class side by side, reused once given back, apart
// from every other class, aligned for any component; sizes past the largest class still work.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/engine/component_pool.h"

namespace yg {
namespace {

uintptr_t Address(const void* p) { return reinterpret_cast<uintptr_t>(p); }

TEST(ComponentPoolTest, PlacesOfAClassLieSideBySideAndAreReusedLastGivenFirst) {
  ComponentPool pool;
  struct Case {
    std::size_t size;
    // The distance expected between neighbours: 12 bytes take a 16-byte place, the other three
    // sizes fill theirs exactly.
    std::size_t slot;
  };
  for (const Case& c : {Case{56, 56}, Case{64, 64}, Case{12, 16}, Case{200, 200}}) {
    SCOPED_TRACE(c.size);
    std::vector<void*> places;
    for (int i = 0; i < 100; ++i) places.push_back(pool.Take(c.size));
    for (size_t i = 1; i < places.size(); ++i) {
      if (Address(places[i]) != Address(places[i - 1]) + c.slot) {
        // A slab of 64 KiB holds 327 places of 200 bytes and more of the smaller ones. With 100
        // places no index reaches a multiple of that, so a gap anywhere in the run fails.
        EXPECT_EQ(i % (64 * 1024 / c.slot), 0u) << "only a new slab breaks the run, at place " << i;
      }
    }
    for (void* p : places) {
      EXPECT_EQ(Address(p) % ComponentPool::kGrain, 0u);
      if (c.slot % 16 == 0) {
        EXPECT_EQ(Address(p) % 16, 0u) << "a kind aligned to 16 stays aligned";
      }
      if (c.slot == 64) {
        EXPECT_EQ(Address(p) % 64, 0u) << "a 64-byte place fills a cache line";
      }
      std::memset(p, 0xAB, c.size);  // the whole size is ours
    }
    // Place 10 is given back first and 20 second, so 20 comes out first. After both are taken
    // again, a third Take must find another place.
    pool.Give(places[10], c.size);
    pool.Give(places[20], c.size);
    EXPECT_EQ(pool.Take(c.size), places[20]);
    EXPECT_EQ(pool.Take(c.size), places[10]);
    EXPECT_NE(pool.Take(c.size), places[10]) << "a place is handed out once";
  }
}

TEST(ComponentPoolTest, ClassesDoNotShareAndLargeSizesComeFromTheHeap) {
  ComponentPool pool;
  // 41 bytes round up to 48, so a request for 40 must not receive this place, while one for 48
  // does.
  void* small = pool.Take(41);
  pool.Give(small, 41);
  EXPECT_NE(pool.Take(40), small) << "a place given back serves its own class only";
  EXPECT_EQ(pool.Take(48), small) << "41 and 48 bytes share the 48-byte class";
  void* large = pool.Take(ComponentPool::kLargest + 1);
  ASSERT_NE(large, nullptr);
  EXPECT_EQ(Address(large) % 16, 0u);
  std::memset(large, 0, ComponentPool::kLargest + 1);
  // The size goes back with the pointer and must be the one asked for, as it tells the pool which
  // class, or the heap, the place belongs to.
  pool.Give(large, ComponentPool::kLargest + 1);
}

}  // namespace
}  // namespace yg
