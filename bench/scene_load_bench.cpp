// Loading a scene file from its text: objects in one list, each with a transform and a
// collider, at 1, 2, 4 and 8 MB. The time per byte should stay flat as files grow.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/content/scene_loader.hpp"
#include "engine/core/runtime.hpp"
#include "engine/physics/physics.hpp"

namespace {

std::string sceneOfBytes(std::size_t bytes) {
  std::string text = R"({"objects": [)";
  for (int i = 0; text.size() < bytes; ++i) {
    if (i > 0) text += ",\n";
    std::string n = std::to_string(i);
    text += R"({"name": "Crate )" + n + R"(", "tag": "obstacle", "position": [)" + n + R"(, 0.5, )" + n +
            R"(], "yaw": 90, "components": [{"type": "BoxCollider", "size": [1, 1, 1], "isTrigger": false}]})";
  }
  return text + "]}";
}

void BM_LoadSceneText(benchmark::State& state) {
  static const bool registered = (engine::physics::registerComponents(), true);
  (void)registered;
  const std::string text = sceneOfBytes(static_cast<std::size_t>(state.range(0)) << 20);
  engine::core::Runtime rt;
  rt.log().setEcho(false);
  for (auto _ : state) {
    std::string error;
    auto scene = engine::content::loadSceneText(text, "bench.json", "bench", 0, error);
    if (!scene) state.SkipWithError(error.c_str());
    benchmark::DoNotOptimize(scene);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_LoadSceneText)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond);

}  // namespace
