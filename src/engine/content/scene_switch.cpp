/*
 * Passes scene changes on to the runtime's scenes() and registers the operations under the names a
 * scene file can call.
 */
#include "engine/content/scene_switch.hpp"

#include "engine/core/reflection.hpp"
#include "engine/core/runtime.hpp"

namespace engine::content {

void SceneSwitch::load() { loadNamed(scene); }

void SceneSwitch::loadNamed(const std::string& name) { core::runtime().scenes().loadScene(name); }

void SceneSwitch::loadIndex(int buildIndex) { core::runtime().scenes().loadScene(buildIndex); }

// Hands the active build index to the index overload, so a reload takes the same path as
// loadIndex().
void SceneSwitch::reload() { core::runtime().scenes().loadScene(core::runtime().scenes().activeBuildIndex()); }

void registerComponents() {
  core::registry()
      .add<SceneSwitch>("SceneSwitch")
      .field("scene", &SceneSwitch::scene)
      .op("load", &SceneSwitch::load)
      .op("loadNamed", &SceneSwitch::loadNamed)
      .op("loadIndex", &SceneSwitch::loadIndex)
      .op("reload", &SceneSwitch::reload);
}

}  // namespace engine::content
