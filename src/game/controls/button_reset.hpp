// buttonReset: records the controls' default positions the first time the layout
// screen ever starts, and puts the default arrangement in force (Reset button). The
// player's saved values stay stored for the next selection of a control.
#pragma once

#include <vector>

#include "engine/core/component.hpp"

namespace game::controls {

class buttonReset : public engine::core::Component {
 public:
  std::vector<engine::core::GameObject*> buttons;

  void start() override;
  void resetButton();
};

void registerButtonReset();

}  // namespace game::controls
