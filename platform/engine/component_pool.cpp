/*
 * Hands out component memory from 64 KiB slabs cut into equal slots, one slot size per class. A
 * request first takes the place freed last in its class, then the unused rest of the class's
 * newest slab, then a new slab. Sizes of zero or above kLargest bypass the slabs, so a place must
 * be given back with the size it was taken with.
 */
#include "platform/engine/component_pool.h"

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

constexpr std::size_t kSlabBytes = 64 * 1024;
constexpr std::size_t kSlabAlign = 64;  // a cache line

// Rounds up to whole grains: 20 bytes give (20 + 7) / 8 - 1 = 2, the class of 24-byte slots.
std::size_t ClassOf(std::size_t size) { return (size + ComponentPool::kGrain - 1) / ComponentPool::kGrain - 1; }

ComponentPool& TheProcessPool() {
  // Never destroyed: components may be freed while the process exits.
  static ComponentPool* pool = new ComponentPool;
  return *pool;
}

}  // namespace

ComponentPool::~ComponentPool() {
  for (char* slab : slabs_) ::operator delete(slab, std::align_val_t{kSlabAlign});
}

void* ComponentPool::Take(std::size_t size) {
  if (size == 0 || size > kLargest) return ::operator new(size);
  const std::size_t index = ClassOf(size);
  const std::size_t slot = (index + 1) * kGrain;
  std::lock_guard<std::mutex> guard(lock_);
  SizeClass& c = classes_[index];
  if (FreePlace* place = c.free) {
    c.free = place->next;
    return place;
  }
  if (c.next == nullptr || static_cast<std::size_t>(c.end - c.next) < slot) {
    // Reserving first means push_back cannot throw and lose the new slab.
    slabs_.reserve(slabs_.size() + 1);
    c.next = static_cast<char*>(::operator new(kSlabBytes, std::align_val_t{kSlabAlign}));
    slabs_.push_back(c.next);
    // Ends on a whole slot: 24-byte slots use 65520 of 65536 bytes.
    c.end = c.next + (kSlabBytes / slot) * slot;
  }
  void* place = c.next;
  c.next += slot;
  return place;
}

void ComponentPool::Give(void* place, std::size_t size) noexcept {
  if (!place) return;
  if (size == 0 || size > kLargest) {
    ::operator delete(place);
    return;
  }
  std::lock_guard<std::mutex> guard(lock_);
  SizeClass& c = classes_[ClassOf(size)];
  auto* freed = static_cast<FreePlace*>(place);
  // The link is stored inside the freed place itself.
  freed->next = c.free;
  c.free = freed;
}

void* ComponentPool::Allocate(std::size_t size) {
  if (!kPooled) return ::operator new(size);
  return TheProcessPool().Take(size);
}

void ComponentPool::Free(void* place, std::size_t size) noexcept {
  if (!kPooled) {
    ::operator delete(place);
    return;
  }
  TheProcessPool().Give(place, size);
}

}  // namespace yg
