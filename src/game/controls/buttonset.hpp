// buttonset: the layout screen's arrangement. At start it shows the stored positions
// (mode 0: each saved one; any other mode: the defaults), and on every frame of a drag
// it stores the dragged control's position.
#pragma once

#include <vector>

#include "engine/core/component.hpp"

namespace game::controls {

class buttonset : public engine::core::Component {
 public:
  // True from the beginning to the end of a drag of a control.
  static inline bool move = false;

  std::vector<engine::core::GameObject*> buttons;

  void start() override;
  void update() override;
};

void registerButtonset();

}  // namespace game::controls
