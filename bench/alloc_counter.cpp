/*
 * Replaces the global operator new and delete with versions over malloc and free, and counts the
 * calls to new. Each counted call goes through Count, which also prints a stack while
 * TraceAllocations has tracing on. Freeing does not lower the count.
 */
#include "bench/alloc_counter.h"

#include <execinfo.h>
#include <unistd.h>

#include <cstdlib>
#include <new>

namespace {
// Process-wide by necessity: they observe every allocation of the process.
uint64_t g_allocations = 0;
bool g_tracing = false;
int g_traced = 0;
constexpr int kMaxTraced = 20;

void Trace() {
  // backtrace itself may allocate on its first call: stop tracing while it runs.
  g_tracing = false;
  // The output goes straight to descriptor 2, because buffered printing could itself allocate. The
  // twentieth trace leaves tracing off, as 20 < 20 is false.
  void* frames[32];
  const int depth = ::backtrace(frames, 32);
  static const char kHeader[] = "--- allocation in steady state:\n";
  [[maybe_unused]] const ssize_t written = ::write(2, kHeader, sizeof kHeader - 1);
  ::backtrace_symbols_fd(frames, depth, 2);
  g_tracing = ++g_traced < kMaxTraced;
}

void Count() {
  ++g_allocations;
  if (g_tracing) Trace();
}

void* Allocate(std::size_t size) {
  Count();
  // malloc(0) may return null, which would look like a failure, so an empty request asks for one
  // byte.
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
}  // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  Count();
  return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  Count();
  return std::malloc(size ? size : 1);
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace yg::bench {
uint64_t AllocationCount() { return g_allocations; }

// The environment is read once, at the first call.
void TraceAllocations(bool on) {
  static const bool wanted = std::getenv("YG_ALLOCATION_TRACE") != nullptr;
  g_tracing = on && wanted && g_traced < kMaxTraced;
}
}  // namespace yg::bench
