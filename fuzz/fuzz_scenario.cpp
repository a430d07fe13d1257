// Scenario files: whatever the text, a run plays it, reports its expectations or stops
// naming the line and the fault, within a bounded number of frames.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string_view>

#include "engine/animation/animation_module.hpp"
#include "engine/audio/audio.hpp"
#include "engine/content/scene_switch.hpp"
#include "engine/physics/physics.hpp"
#include "engine/render/render.hpp"
#include "engine/scenario/runner.hpp"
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
  engine::scenario::RunOptions options;
  options.contentDir = KERB_SOURCE_DIR "/tests/content";
  options.maxFrames = 3000;
  std::ostringstream out, err;
  engine::scenario::RunResult r = engine::scenario::runText(std::string_view(reinterpret_cast<const char*>(data), size),
                                                            "fuzz.scn", options, out, err);
  if (r.stopped && err.str().empty()) __builtin_trap();  // a stopped file always says why
  return 0;
}
