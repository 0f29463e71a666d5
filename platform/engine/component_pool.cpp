#include "platform/engine/component_pool.h"

#include <array>
#include <mutex>
#include <new>

namespace yg {

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooled = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif
#else
constexpr bool kPooled = true;
#endif

// Size classes are multiples of 8 bytes. A kind aligned to 16 has a size that is a multiple
// of 16, and so has its class's places: slabs start 16-aligned, and every place of such a
// class stays 16-aligned.
constexpr std::size_t kGrain = 8;
constexpr std::size_t kSlabAlign = 16;
constexpr std::size_t kLargest = 512;              // larger components use the general heap
constexpr std::size_t kClasses = kLargest / kGrain;
constexpr std::size_t kSlabBytes = 64 * 1024;

struct FreePlace {
  FreePlace* next;
};

struct SizeClass {
  FreePlace* free = nullptr;  // places given back, reused first
  char* next = nullptr;       // the unused rest of the newest slab
  char* end = nullptr;
};

struct Pools {
  std::mutex lock;
  std::array<SizeClass, kClasses> classes{};
};

Pools& ThePools() {
  // Never destroyed: components may be freed while the process exits.
  static Pools* pools = new Pools;
  return *pools;
}

std::size_t ClassOf(std::size_t size) { return (size + kGrain - 1) / kGrain - 1; }

}  // namespace

void* ComponentPool::Allocate(std::size_t size) {
  if (!kPooled || size == 0 || size > kLargest) return ::operator new(size, std::align_val_t{kSlabAlign});
  const std::size_t index = ClassOf(size);
  const std::size_t slot = (index + 1) * kGrain;
  Pools& pools = ThePools();
  std::lock_guard<std::mutex> guard(pools.lock);
  SizeClass& c = pools.classes[index];
  if (FreePlace* place = c.free) {
    c.free = place->next;
    return place;
  }
  if (c.next == nullptr || static_cast<std::size_t>(c.end - c.next) < slot) {
    c.next = static_cast<char*>(::operator new(kSlabBytes, std::align_val_t{kSlabAlign}));
    c.end = c.next + (kSlabBytes / slot) * slot;
  }
  void* place = c.next;
  c.next += slot;
  return place;
}

void ComponentPool::Free(void* place, std::size_t size) noexcept {
  if (!place) return;
  if (!kPooled || size == 0 || size > kLargest) {
    ::operator delete(place, std::align_val_t{kSlabAlign});
    return;
  }
  Pools& pools = ThePools();
  std::lock_guard<std::mutex> guard(pools.lock);
  SizeClass& c = pools.classes[ClassOf(size)];
  auto* freed = static_cast<FreePlace*>(place);
  freed->next = c.free;
  c.free = freed;
}

}  // namespace yg
