// LevelFocus: the keyboard's and gamepad's way through the route menu's level buttons.
// Previous and Next move a focus mark to the nearest button a tap could reach (a level
// under its lock is skipped), and Go presses the focused one as a finger would: down,
// then its click when the key comes up. A focus that cannot be reached any more moves
// to the first button that can.
#pragma once

#include <vector>

#include "engine/core/component.hpp"

namespace game::route {

class LevelFocus : public engine::core::Component {
 public:
  // The level buttons in level order, and the mark shown on each while it has the focus.
  std::vector<engine::core::GameObject*> buttons;
  std::vector<engine::core::GameObject*> marks;
  // The focused entry of `buttons`, -1 while none can be reached.
  int focus = -1;

  void onEnable() override;
  void update() override;

 private:
  bool reachable(int index) const;
  // The nearest reachable entry from FROM in steps of STEP, or -1.
  int nearest(int from, int step) const;
  void showMark();
  void press();
  bool down_ = false;
};

void registerLevelFocus();

}  // namespace game::route
