#include "app/start_game.hpp"

#include <fstream>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>

#include "app/identity.hpp"
#include "engine/content/content.hpp"
#include "engine/core/runtime.hpp"
#include "engine/core/startup_clock.hpp"
#include "engine/core/statics.hpp"
#include "engine/desktop/window.hpp"
#include "engine/physics/pointer_picking.hpp"
#include "engine/render/quality.hpp"
#include "engine/settings/memory_store.hpp"
#include "engine/settings/open_store.hpp"

namespace app {

namespace {

constexpr double kHeadlessFrameTime = 1.0 / 60.0;

// A window run keeps the player's settings; a headless run keeps none unless told where.
std::unique_ptr<engine::settings::Store> openSettings(const Options& o, engine::core::Log& log) {
  std::filesystem::path dir = o.dataDir;
  if (dir.empty() && o.mode == Mode::Window) dir = engine::settings::defaultDataDir(kAppName);
  if (dir.empty()) return std::make_unique<engine::settings::MemoryStore>();
  return engine::settings::openStore(dir, log);
}

// Where a level list hands its chosen level on: its run-wide field and stored key, and
// the level descriptions that say how many levels have content.
struct LevelChoice {
  const char* field;
  const char* key;
  const char* levels = nullptr;  // under the content folder; null for a scene without levels
};

LevelChoice levelChoiceFor(const std::string& scene) {
  if (scene == "gameParking") return {"LevelSelParking.LevelNo1", "CurrentLevelsP", "levels/parking.json"};
  if (scene == "gameScene") return {"LevelSelection.LevelNo", "CurrentLevels", "levels/transport.json"};
  if (scene == "routeLevel") return {"MainMenu.LevelNo", "", "levels/route.json"};
  return {"LevelSelection.LevelNo", "CurrentLevels"};
}

// The number of levels the descriptions in FILE hold; none (with ERROR) when it
// cannot be read.
std::optional<int> levelCount(const std::filesystem::path& file, std::string& error) {
  std::ifstream in(file);
  auto doc = nlohmann::json::parse(in, nullptr, false);
  if (doc.is_discarded() || !doc.is_object() || !doc.contains("levels") || !doc["levels"].is_array()) {
    error = file.string() + ": no list of levels to check --level against";
    return std::nullopt;
  }
  return static_cast<int>(doc["levels"].size());
}

// The level a level scene starts with: --level, or the first; refused past the last
// level that has content.
std::optional<int> startLevel(const Options& o, const std::string& scene, std::string& error) {
  LevelChoice choice = levelChoiceFor(scene);
  if (!choice.levels) return o.level;
  std::optional<int> count = levelCount(std::filesystem::path(o.contentDir) / choice.levels, error);
  if (!count) return std::nullopt;
  int level = o.level.value_or(1);
  if (level > *count) {
    error =
        "--level " + std::to_string(level) + " has no level in " + scene + "; levels 1 to " + std::to_string(*count);
    return std::nullopt;
  }
  return level;
}

void setStatic(const char* name, engine::core::StaticValue value) {
  if (const engine::core::StaticField* f = engine::core::statics().find(name)) f->set(value);
}

// The route level counts its levels from 0: level 1 is the first route.
void chooseRoute(const Options& o, int level) {
  setStatic("MainMenu.LevelNo", engine::core::StaticValue{level - 1});
  if (o.race) setStatic("MainMenu.multiplyr", engine::core::StaticValue{true});
}

void chooseLevel(const std::string& scene, int level) {
  LevelChoice choice = levelChoiceFor(scene);
  engine::settings::store().setInt(choice.key, level);
  setStatic(choice.field, engine::core::StaticValue{level});
}

// The window as asked for, with the multisamples of the stored quality preset.
engine::desktop::WindowOptions windowOptions(const Options& o) {
  engine::desktop::WindowOptions w = o.window;
  engine::settings::Store& store = engine::settings::store();
  const char* key = engine::render::kQualityKey;
  w.multisamples =
      engine::render::multisamplesFor(engine::render::qualityFromStored(store.hasKey(key), store.getInt(key)));
  return w;
}

}  // namespace

int startGame(const Options& options) {
  engine::core::Runtime rt;
  rt.log().setCapture(false);
  rt.provide<engine::settings::Store>(openSettings(options, rt.log()));

  std::string error;
  std::optional<engine::content::ContentFolder> content =
      engine::content::ContentFolder::open(options.contentDir, error);
  if (!content) {
    std::cerr << "kerbside: " << error << "\n";
    return 2;
  }
  std::string start = options.scene.empty() ? content->buildList().start : options.scene;
  // Built once here, to refuse a bad start scene before any window opens, and played as built.
  std::unique_ptr<engine::core::Scene> first = content->load(start, error);
  if (!first) {
    std::cerr << "kerbside: " << error << "\n";
    return 2;
  }
  engine::core::startup::mark("content");
  std::optional<int> level = startLevel(options, start, error);
  if (!level && !error.empty()) {
    std::cerr << "kerbside: " << error << "\n";
    return 2;
  }
  engine::content::install(rt, *content);
  engine::physics::usePointerPicking(rt);
  if (level && start == "routeLevel") {
    chooseRoute(options, *level);
  } else if (level) {
    chooseLevel(start, *level);
  }
  if (level) rt.log().info("start: " + start + ", level " + std::to_string(*level));
  if (options.bus) setStatic("garage.BusIndex", engine::core::StaticValue{*options.bus});
  rt.scenes().loadPrepared(std::move(first));

  if (options.mode == Mode::Window) {
    engine::desktop::WindowOptions window = windowOptions(options);
    window.loadingView = start != content->buildList().start;
    return engine::desktop::runWindow(rt, window);
  }
  for (int i = 0; i < options.frames; ++i) rt.frame(kHeadlessFrameTime);
  rt.shutdown();
  return 0;
}

}  // namespace app
