// Scene files: whatever the bytes, the loader either builds a scene or names the fault.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/content/scene_loader.hpp"
#include "engine/core/runtime.hpp"
#include "engine/scenario/engine_components.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  engine::scenario::registerEngineComponents();
  engine::core::Runtime rt;
  rt.log().setEcho(false);
  std::string error;
  auto scene = engine::content::loadSceneText(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.json",
                                              "fuzz", 0, error);
  if (!scene && error.empty()) __builtin_trap();  // a refusal always says why
  return 0;
}
