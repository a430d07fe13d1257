// SceneSwitch: a scene-file component that loads a scene by name when one of its
// operations is called, so a menu button can change scene with a binding alone.
#pragma once

#include <string>

#include "engine/core/component.hpp"

namespace engine::content {

class SceneSwitch : public core::Component {
 public:
  std::string scene;  // the scene load() asks for

  // Requests the load of `scene`; it happens at the start of the next frame. A name the
  // build list lacks is logged and the game stays where it is.
  void load();
  void loadNamed(const std::string& name);
  void loadIndex(int buildIndex);
  // Loads the scene that is loaded now again, from its file.
  void reload();
};

// Registers the content module's components ("SceneSwitch").
void registerComponents();

}  // namespace engine::content
