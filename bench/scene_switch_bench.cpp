// Scene switches on the real content, headless, the way the game makes them: the
// level restarted, the next level, and a level list opening its level. Each iteration
// times the one frame that carries the switch (the old scene unloaded, the new one
// built and started).
#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "app/bootstrap.hpp"
#include "engine/content/content.hpp"
#include "engine/core/runtime.hpp"
#include "engine/core/statics.hpp"
#include "engine/physics/pointer_picking.hpp"
#include "engine/settings/memory_store.hpp"

namespace {

constexpr double kFrame = 1.0 / 60;

class HeadlessGame {
 public:
  HeadlessGame() {
    app::registerEverything();
    engine::core::statics().resetAll();
    rt_.log().setEcho(false);
    rt_.provide<engine::settings::Store>(std::make_unique<engine::settings::MemoryStore>());
    std::string error;
    auto folder = engine::content::ContentFolder::open(std::string(KERB_SOURCE_DIR) + "/content", error);
    if (!folder) throw std::runtime_error(error);
    engine::content::install(rt_, *folder);
    engine::physics::usePointerPicking(rt_);
  }
  ~HeadlessGame() { rt_.shutdown(); }

  void level(int n) { engine::core::statics().find("LevelSelection.LevelNo")->set(engine::core::StaticValue{n}); }
  // Requests SCENE and plays the frame that loads it.
  void open(const std::string& scene) {
    rt_.scenes().loadScene(scene);
    rt_.frame(kFrame);
    if (!rt_.scene() || rt_.scene()->name() != scene) throw std::runtime_error("the switch to " + scene + " failed");
  }
  void settle() {
    for (int i = 0; i < 5; ++i) rt_.frame(kFrame);
  }

 private:
  engine::core::Runtime rt_;
};

void BM_SwitchRestartLevel(benchmark::State& state) {
  HeadlessGame game;
  game.level(9);
  game.open("gameScene");
  game.settle();
  for (auto _ : state) game.open("gameScene");
}

void BM_SwitchNextLevel(benchmark::State& state) {
  HeadlessGame game;
  int level = 9;
  game.level(level);
  game.open("gameScene");
  for (auto _ : state) {
    state.PauseTiming();
    level = level == 9 ? 10 : 9;
    game.level(level);
    state.ResumeTiming();
    game.open("gameScene");
  }
}

void BM_SwitchMenuToLevel(benchmark::State& state) {
  HeadlessGame game;
  game.level(9);
  for (auto _ : state) {
    state.PauseTiming();
    game.open("LevelSelection");
    game.settle();
    state.ResumeTiming();
    game.open("gameScene");
  }
}

}  // namespace

BENCHMARK(BM_SwitchRestartLevel)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SwitchNextLevel)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SwitchMenuToLevel)->Unit(benchmark::kMillisecond);
