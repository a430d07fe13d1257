// KeyboardFocus: lets the keys reach every button of a menu screen. The Previous and
// Next keys (Left and Right) move a highlight through the buttons a tap could reach
// now, in reading order (rows from the top, left to right in a row), and Go (Enter)
// presses the highlighted one. Until an arrow is pressed nothing is highlighted and
// Enter works the screen's own Enter button.
#pragma once

#include <vector>

#include "engine/core/component.hpp"

namespace engine::ui {
class Button;
}

namespace game::platform {

class KeyboardFocus : public engine::core::Component {
 public:
  // A highlight frame on the screen's canvas, drawn over the focused button.
  engine::core::GameObject* frame = nullptr;

  void onDisable() override;
  void onDestroy() override;
  void update() override;

  // The object the live focus of the scene is on, if any.
  static const engine::core::GameObject* focusedObject();
  // While a text field takes the keys, neither the focus nor the buttons' keys act.
  static void setTyping(bool typing) { typing_ = typing; }
  static bool typing() { return typing_; }

 private:
  std::vector<engine::ui::Button*> reachableButtons() const;
  void step(int direction);
  void place();
  engine::ui::Button* focused_ = nullptr;
  static inline KeyboardFocus* live_ = nullptr;
  static inline bool typing_ = false;
};

void registerKeyboardFocus();

}  // namespace game::platform
