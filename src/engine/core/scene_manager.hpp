// The scene manager: a build list of scene names with indices, and loads that take
// effect between frames (step 1 of the next frame). A load that cannot be done (a
// name the build list lacks, a file that fails to load) leaves the game where it is
// and logs the error.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/scene.hpp"

namespace engine::core {

class Runtime;

struct BuildList {
  std::vector<std::string> scenes;  // index = build index
  std::string start;                // the scene the game starts in
  int indexOf(const std::string& name) const;
};

// Makes a scene from its content; on failure returns null and fills error.
using SceneFactory = std::function<std::unique_ptr<Scene>(const std::string& name, int buildIndex, std::string& error)>;

class SceneManager {
 public:
  explicit SceneManager(Runtime& runtime) : runtime_(runtime) {}
  ~SceneManager();

  void setBuildList(BuildList list) { build_ = std::move(list); }
  const BuildList& buildList() const { return build_; }
  void setFactory(SceneFactory factory) { factory_ = std::move(factory); }

  // Requests a load; false (and a logged error) when the build list lacks it.
  bool loadScene(const std::string& name);
  bool loadScene(int buildIndex);
  // Requests the load of SCENE, already built from its file (the start scene, built once
  // to check it before the first frame); a later request in the same frame replaces it.
  void loadPrepared(std::unique_ptr<Scene> scene);
  bool hasPendingLoad() const { return pending_.has_value(); }

  Scene* activeScene() const { return active_.get(); }
  int activeBuildIndex() const { return active_ ? active_->buildIndex() : -1; }

  // Frame loop step 1: performs the requested load, if any. Returns true if a scene
  // was replaced.
  bool processPending();
  // Puts a ready-made scene in place at once (tests build scenes in code).
  void setActive(std::unique_ptr<Scene> scene);
  // Unloads the active scene (end of a run).
  void unloadActive();

 private:
  Runtime& runtime_;
  BuildList build_;
  SceneFactory factory_;
  std::unique_ptr<Scene> active_;
  std::optional<int> pending_;
  std::unique_ptr<Scene> prepared_;
};

}  // namespace engine::core
