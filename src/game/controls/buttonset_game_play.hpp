// buttonsetGamePlay: gives a level's HUD controls the stored arrangement each time its
// object becomes active (level start, and every switch to its control set). Mode 0
// applies each saved opacity, size and position on its own; mode 2 the default
// arrangement; any other mode leaves the scene's look. It stores nothing.
#pragma once

#include <vector>

#include "engine/core/component.hpp"

namespace game::controls {

class buttonsetGamePlay : public engine::core::Component {
 public:
  std::vector<engine::core::GameObject*> btn;

  void onEnable() override;

 private:
  void applyDefaults() const;
  void applySaved() const;
};

void registerButtonsetGamePlay();

}  // namespace game::controls
