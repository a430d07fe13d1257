/*
 * Replaces malloc, calloc and realloc with versions that count and forward. Separately, walks the
 * stack of an operator new call to the first file outside the runtime libraries. The counter feeds
 * only mallocCalls; the walk relies on the file names dladdr reports.
 */
#include "alloc_origin.hpp"

#include <dlfcn.h>
#include <execinfo.h>

#include <atomic>
#include <cstddef>
#include <cstring>

extern "C" {
// glibc's own entry points; forwarding to plain malloc would call the replacement below without
// end.
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* p, std::size_t size);
}

namespace {

// Constant-initialised, so allocations made before main already count.
std::atomic<std::uint64_t> g_mallocs{0};

// The C++ runtime and the C library only pass an allocation on.
bool passesOn(const char* file) {
  return std::strstr(file, "libstdc++") || std::strstr(file, "/libc.so") || std::strstr(file, "libgcc_s") ||
         std::strstr(file, "/libm.so");
}

bool isOperatorNew(const char* symbol) {
  // Mangled prefixes of operator new and new[]; _Znwm and the aligned and nothrow forms match too.
  return symbol && (std::strncmp(symbol, "_Znw", 4) == 0 || std::strncmp(symbol, "_Zna", 4) == 0);
}

const char* ownFile() {
  static const char* file = [] {
    Dl_info info{};
    dladdr(reinterpret_cast<void*>(&bench::window::originOfAllocation), &info);
    return info.dli_fname;
  }();
  return file;
}

}  // namespace

namespace bench::window {

Origin originOfAllocation() {
  void* frames[48];
  const int n = backtrace(frames, 48);
  int i = 0;
  // Past the counting operator new itself.
  for (; i < n; ++i) {
    Dl_info info{};
    if (dladdr(frames[i], &info) && isOperatorNew(info.dli_sname)) break;
  }
  // Starts one frame beyond operator new; if none was found, i already exceeds the last frame and
  // the answer is Game.
  for (++i; i < n; ++i) {
    Dl_info info{};
    if (!dladdr(frames[i], &info) || !info.dli_fname) continue;
    if (passesOn(info.dli_fname)) continue;
    return std::strcmp(info.dli_fname, ownFile()) == 0 ? Origin::Game : Origin::Library;
  }
  return Origin::Game;
}

std::uint64_t mallocCalls() { return g_mallocs.load(std::memory_order_relaxed); }

}  // namespace bench::window

extern "C" {
void* malloc(std::size_t size) {
  g_mallocs.fetch_add(1, std::memory_order_relaxed);
  return __libc_malloc(size);
}
void* calloc(std::size_t count, std::size_t size) {
  g_mallocs.fetch_add(1, std::memory_order_relaxed);
  return __libc_calloc(count, size);
}
void* realloc(void* p, std::size_t size) {
  g_mallocs.fetch_add(1, std::memory_order_relaxed);
  return __libc_realloc(p, size);
}
}
