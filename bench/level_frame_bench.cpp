// A headless frame of each mode's heaviest level with the player's settings in a file,
// as the game plays it: the frame's reads of stored settings are part of its cost.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "app/bootstrap.hpp"
#include "engine/content/content.hpp"
#include "engine/core/runtime.hpp"
#include "engine/core/statics.hpp"
#include "engine/physics/pointer_picking.hpp"
#include "engine/settings/open_store.hpp"

namespace {

namespace fs = std::filesystem;
constexpr double kFrame = 1.0 / 60;

// Google Benchmark may call this several times with different iteration counts, so each call
// builds its own runtime and only the frames in the state loop are timed.
void levelFrames(benchmark::State& state, const std::string& scene, const char* levelField, int level) {
  app::registerEverything();
  engine::core::statics().resetAll();
  const fs::path dir = fs::temp_directory_path() / ("kerb-level-frame-" + std::to_string(::getpid()));
  // The folder name depends only on the process id, so settings left by an earlier call in the
  // same run would be read again if they stayed.
  fs::remove_all(dir);
  {
    engine::core::Runtime rt;
    rt.log().setEcho(false);
    rt.provide<engine::settings::Store>(engine::settings::openStore(dir, rt.log()));
    std::string error;
    auto folder = engine::content::ContentFolder::open(std::string(KERB_SOURCE_DIR) + "/content", error);
    if (!folder) throw std::runtime_error(error);
    engine::content::install(rt, *folder);
    engine::physics::usePointerPicking(rt);
    // Set after resetAll, which clears the statics, and before the scene that depends on the level
    // is loaded.
    engine::core::statics().find(levelField)->set(engine::core::StaticValue{level});
    rt.scenes().loadScene(scene);
    // 120 frames of 1/60 s keep the first two seconds of play out of the timing.
    for (int i = 0; i < 120; ++i) rt.frame(kFrame);
    for (auto _ : state) rt.frame(kFrame);
    rt.shutdown();
  }
  // The inner block has ended by now, so the runtime and the store handed to it are gone before
  // their folder is deleted.
  fs::remove_all(dir);
}

void BM_LevelFrameTransport9(benchmark::State& state) { levelFrames(state, "gameScene", "LevelSelection.LevelNo", 9); }
void BM_LevelFrameParking9(benchmark::State& state) {
  levelFrames(state, "gameParking", "LevelSelParking.LevelNo1", 9);
}
void BM_LevelFrameRoute15(benchmark::State& state) { levelFrames(state, "routeLevel", "MainMenu.LevelNo", 14); }

}  // namespace

BENCHMARK(BM_LevelFrameTransport9)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LevelFrameParking9)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LevelFrameRoute15)->Unit(benchmark::kMicrosecond);
