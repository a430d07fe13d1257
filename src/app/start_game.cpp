#include "app/start_game.hpp"

#include <iostream>
#include <memory>

#include "engine/content/content.hpp"
#include "engine/core/runtime.hpp"
#include "engine/core/statics.hpp"
#include "engine/desktop/window.hpp"
#include "engine/physics/pointer_picking.hpp"
#include "engine/settings/memory_store.hpp"
#include "engine/settings/open_store.hpp"

namespace app {

namespace {

constexpr double kHeadlessFrameTime = 1.0 / 60.0;

// A window run keeps the player's settings; a headless run keeps none unless told where.
std::unique_ptr<engine::settings::Store> openSettings(const Options& o, engine::core::Log& log) {
  std::filesystem::path dir = o.dataDir;
  if (dir.empty() && o.mode == Mode::Window) dir = engine::settings::defaultDataDir();
  if (dir.empty()) return std::make_unique<engine::settings::MemoryStore>();
  return engine::settings::openStore(dir, log);
}

// Where a level list hands its chosen level on: its run-wide field and stored key.
struct LevelChoice {
  const char* field;
  const char* key;
};

LevelChoice levelChoiceFor(const std::string& scene) {
  if (scene == "gameParking") return {"LevelSelParking.LevelNo1", "CurrentLevelsP"};
  return {"LevelSelection.LevelNo", "CurrentLevels"};
}

void chooseLevel(const std::string& scene, int level) {
  LevelChoice choice = levelChoiceFor(scene);
  engine::settings::store().setInt(choice.key, level);
  if (const engine::core::StaticField* f = engine::core::statics().find(choice.field))
    f->set(engine::core::StaticValue{level});
}

}  // namespace

int startGame(const Options& options) {
  engine::core::Runtime rt;
  rt.provide<engine::settings::Store>(openSettings(options, rt.log()));

  std::string error;
  std::optional<engine::content::ContentFolder> content =
      engine::content::ContentFolder::open(options.contentDir, error);
  if (!content) {
    std::cerr << "kerbside: " << error << "\n";
    return 2;
  }
  std::string start = options.scene.empty() ? content->buildList().start : options.scene;
  if (!content->load(start, error)) {
    std::cerr << "kerbside: " << error << "\n";
    return 2;
  }
  engine::content::install(rt, *content);
  engine::physics::usePointerPicking(rt);
  if (options.level) chooseLevel(start, *options.level);
  rt.scenes().loadScene(start);

  if (options.mode == Mode::Window) return engine::desktop::runWindow(rt, options.window);
  for (int i = 0; i < options.frames; ++i) rt.frame(kHeadlessFrameTime);
  rt.shutdown();
  return 0;
}

}  // namespace app
