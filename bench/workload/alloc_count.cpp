/*
 * Replaces the global operator new and delete of the program it is linked into, so that heap
 * allocations can be counted. The forms of new defined here share one function, which adds to an
 * atomic total, calls the hook if one is set and then gets the memory. The total is never reset,
 * so callers subtract two readings.
 */
#include "alloc_count.hpp"

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

namespace {
std::atomic<std::uint64_t> g_allocations{0};
void (*g_hook)() = nullptr;
// Keeps an allocation made inside the hook from calling the hook again without end; it is still
// counted.
thread_local bool t_inHook = false;

void* allocate(std::size_t size, std::size_t align) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  if (g_hook && !t_inHook) {
    t_inHook = true;
    g_hook();
    t_inHook = false;
  }
  // malloc(0) may return null, which would be taken for a failure below, while operator new must
  // return a real pointer.
  if (size == 0) size = 1;
  void* p = nullptr;
  if (align <= alignof(std::max_align_t))
    p = std::malloc(size);
  else if (posix_memalign(&p, align, size) != 0)
    p = nullptr;
  if (!p) throw std::bad_alloc();
  return p;
}
}  // namespace

namespace bench::workload {
std::uint64_t allocations() { return g_allocations.load(std::memory_order_relaxed); }
void setAllocationHook(void (*hook)()) { g_hook = hook; }
}  // namespace bench::workload

void* operator new(std::size_t size) { return allocate(size, alignof(std::max_align_t)); }
void* operator new[](std::size_t size) { return allocate(size, alignof(std::max_align_t)); }
void* operator new(std::size_t size, std::align_val_t a) { return allocate(size, static_cast<std::size_t>(a)); }
void* operator new[](std::size_t size, std::align_val_t a) { return allocate(size, static_cast<std::size_t>(a)); }
// Memory from malloc and from posix_memalign is both released with free, so the delete forms need
// not know the alignment.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
