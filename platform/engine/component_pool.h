#pragma once
// ComponentPool: where components live. Components are allocated by size class from slabs of
// their own, one after another, rather than among the objects, transforms and handles the
// general heap hands out beside them: a per-step walk then reads components that lie side by
// side. Freed places are reused by size class; slabs are kept for the life of the process.
// Process-wide (as the heap is) and safe to use from any thread. Under AddressSanitizer the
// general heap is used instead, so that a use after free is still caught.

#include <cstddef>

namespace yg {

class ComponentPool {
 public:
  // Room for an object of `size` bytes, aligned for any component.
  static void* Allocate(std::size_t size);
  // Gives back what Allocate(size) returned.
  static void Free(void* place, std::size_t size) noexcept;
};

}  // namespace yg
