// Scenario files: whatever the text, a run plays it, reports its expectations or stops
// naming the line and the fault, within a bounded number of frames.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string_view>

#include "engine/scenario/engine_components.hpp"
#include "engine/scenario/runner.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  engine::scenario::registerEngineComponents();
  engine::scenario::RunOptions options;
  options.contentDir = KERB_SOURCE_DIR "/tests/content";
  options.maxFrames = 3000;
  std::ostringstream out, err;
  engine::scenario::RunResult r = engine::scenario::runText(std::string_view(reinterpret_cast<const char*>(data), size),
                                                            "fuzz.scn", options, out, err);
  if (r.stopped && err.str().empty()) __builtin_trap();  // a stopped file always says why
  return 0;
}
