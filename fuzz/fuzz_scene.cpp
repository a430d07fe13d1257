// Scene files: whatever the bytes, the loader either builds a scene or names the fault.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/animation/animation_module.hpp"
#include "engine/audio/audio.hpp"
#include "engine/content/scene_loader.hpp"
#include "engine/content/scene_switch.hpp"
#include "engine/core/runtime.hpp"
#include "engine/physics/physics.hpp"
#include "engine/render/render.hpp"
#include "engine/services/path_follower.hpp"
#include "engine/ui/register.hpp"

namespace {

bool registerEngine() {
  engine::content::registerComponents();
  engine::physics::registerComponents();
  engine::ui::registerComponents();
  engine::audio::registerComponents();
  engine::animation::registerComponents();
  engine::render::registerComponents();
  engine::services::registerPathFollower();
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool registered = registerEngine();
  (void)registered;
  engine::core::Runtime rt;
  rt.log().setEcho(false);
  std::string error;
  auto scene = engine::content::loadSceneText(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.json",
                                              "fuzz", 0, error);
  if (!scene && error.empty()) __builtin_trap();  // a refusal always says why
  return 0;
}
