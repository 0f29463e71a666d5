#pragma once
// ComponentPool: where components live. Components are allocated by size class from slabs of
// their own, one after another, rather than among the objects, transforms and handles the
// general heap hands out beside them: a per-step walk then reads components that lie side by
// side. Places given back are reused by size class, the last given back first; slabs are kept
// until the pool goes. Allocate/Free use one process-wide pool (as the heap is process-wide),
// safe from any thread; under AddressSanitizer they use the general heap instead, so that a
// use after free is still caught.

#include <array>
#include <cstddef>
#include <mutex>
#include <vector>

namespace yg {

class ComponentPool {
 public:
  // Sizes up to this come from slabs, in classes of kGrain bytes; larger ones from the heap.
  // A kind aligned to 16 has a size that is a multiple of 16, and so has every place of its
  // class: slabs start on a cache line, so those places stay 16-aligned.
  static constexpr std::size_t kGrain = 8;
  static constexpr std::size_t kLargest = 512;

  ComponentPool() = default;
  ComponentPool(const ComponentPool&) = delete;
  ComponentPool& operator=(const ComponentPool&) = delete;
  ~ComponentPool();

  // Room for `size` bytes, aligned to kGrain, to 16 when `size` is a multiple of 16, and to a
  // cache line when it is 64.
  void* Take(std::size_t size);
  // Gives back what Take(size) returned, for the next Take of its class.
  void Give(void* place, std::size_t size) noexcept;

  // The process-wide pool components are made in.
  static void* Allocate(std::size_t size);
  static void Free(void* place, std::size_t size) noexcept;

 private:
  struct FreePlace {
    FreePlace* next;
  };
  struct SizeClass {
    FreePlace* free = nullptr;  // places given back
    char* next = nullptr;       // the unused rest of the newest slab
    char* end = nullptr;
  };
  std::mutex lock_;
  std::array<SizeClass, kLargest / kGrain> classes_{};
  std::vector<char*> slabs_;
};

}  // namespace yg
