/*
 * Turns load requests into a scene change at a fixed point of the frame. A request only stores a
 * build index in pending_, so the last one wins; processPending then takes the prepared scene or
 * asks the factory for one, and setActive swaps it in. Running code therefore never loses its
 * scene halfway through a frame by asking for a load.
 */
#include "engine/core/scene_manager.hpp"

#include "engine/core/runtime.hpp"

namespace engine::core {

// Returns the first match, or -1 when the name is absent.
int BuildList::indexOf(const std::string& name) const {
  for (size_t i = 0; i < scenes.size(); ++i)
    if (scenes[i] == name) return static_cast<int>(i);
  return -1;
}

SceneManager::~SceneManager() = default;

bool SceneManager::loadScene(const std::string& name) {
  int index = build_.indexOf(name);
  if (index < 0) {
    runtime_.log().error("cannot load scene \"" + name + "\": it is not in the build list");
    return false;
  }
  pending_ = index;
  return true;
}

bool SceneManager::loadScene(int buildIndex) {
  if (buildIndex < 0 || buildIndex >= static_cast<int>(build_.scenes.size())) {
    runtime_.log().error("cannot load scene with build index " + std::to_string(buildIndex) + ": the build list has " +
                         std::to_string(build_.scenes.size()) + " scenes");
    return false;
  }
  pending_ = buildIndex;
  return true;
}

void SceneManager::loadPrepared(std::unique_ptr<Scene> scene) {
  pending_ = scene->buildIndex();
  prepared_ = std::move(scene);
}

bool SceneManager::processPending() {
  if (!pending_) return false;
  int index = *pending_;
  // Cleared before loading, so a request made while the new scene starts is kept for the next
  // frame.
  pending_.reset();
  // A prepared scene with index 0 is dropped if a later request asked for index 2.
  if (prepared_ && prepared_->buildIndex() == index) {
    setActive(std::move(prepared_));
    return true;
  }
  prepared_.reset();
  const std::string& name = build_.scenes[static_cast<size_t>(index)];
  if (!factory_) {
    runtime_.log().error("cannot load scene \"" + name + "\": no scene content is available");
    return false;
  }
  std::string error;
  // Built before the old scene is unloaded, so a failure leaves the current one running.
  std::unique_ptr<Scene> next = factory_(name, index, error);
  if (!next) {
    runtime_.log().error("cannot load scene \"" + name + "\": " + error);
    return false;
  }
  setActive(std::move(next));
  return true;
}

void SceneManager::unloadActive() {
  if (!active_) return;
  // A hook may make a service the runtime did not have yet: index, do not iterate.
  for (size_t i = 0; i < runtime_.services().size(); ++i) runtime_.services()[i]->sceneUnloading(*active_);
  active_->unload();
  // Also ends routines and calls that the components' own callbacks started during the unload.
  runtime_.routines().stopEverything();
  active_.reset();
}

void SceneManager::setActive(std::unique_ptr<Scene> scene) {
  unloadActive();
  // Set before the hooks and startScene, so that code asking for the active scene gets the new
  // one.
  active_ = std::move(scene);
  for (size_t i = 0; i < runtime_.services().size(); ++i) runtime_.services()[i]->sceneLoaded(*active_);
  active_->startScene();
}

}  // namespace engine::core
