/*
 * Looks in the current runtime first; on a miss it registers a MemoryStore there and returns that
 * one.
 */
#include "engine/settings/store.hpp"

#include <memory>

#include "engine/core/runtime.hpp"
#include "engine/settings/memory_store.hpp"

namespace engine::settings {

Store& store() {
  core::Runtime& rt = core::Runtime::current();
  if (Store* s = rt.findService<Store>()) return *s;
  return rt.provide<Store>(std::make_unique<MemoryStore>());
}

}  // namespace engine::settings
