// KeyboardFocus: lets the keys reach every button and slider of a menu screen. The
// focus starts on the screen's main choice (the first of mainChoices a tap could reach
// now) and goes back there when the focused one goes away; over a panel it goes to the
// panel's Enter button, else its way out. The arrow keys move it to the nearest button
// or slider in their direction and Go (Enter) taps a focused button; on a slider Left
// and Right move the value a tenth of its range (a whole number: one) instead.
//
// The highlight shows while the keyboard is in use: from a screen's first frame once
// an arrow, Enter or Escape has been pressed, until a pointer or finger goes down.
// Hidden, the focus still moves from the main choice at the first arrow, and Enter
// works the screen's own Enter button.
#pragma once

#include <vector>

#include "engine/core/component.hpp"
#include "game/platform/focus_moves.hpp"

namespace engine::ui {
class Slider;
}

namespace game::platform {

class KeyboardFocus : public engine::core::Component {
 public:
  // A highlight frame on the screen's canvas, drawn over the focused button.
  engine::core::GameObject* frame = nullptr;
  // The screen's main choices, first first: the focus starts on the first one on show.
  std::vector<engine::core::GameObject*> mainChoices;
  // Whether Left and Right move the focus; off where they do another job (browsing).
  bool sideways = true;

  // Run-wide: the keyboard is in use, so the highlight shows.
  static inline bool keyboardInUse = false;

  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;
  void update() override;

  // The object the live focus of the scene is on while its highlight shows, if any.
  static const engine::core::GameObject* focusedObject();
  // While a text field takes the keys, neither the focus nor the buttons' keys act.
  static void setTyping(bool typing) { typing_ = typing; }
  static bool typing() { return typing_; }

 private:
  std::vector<engine::core::GameObject*> reachableTargets() const;
  engine::core::GameObject* mainChoice(bool searchScreen) const;
  engine::ui::Slider* focusedSlider() const;
  void follow();
  void move(FocusDirection direction);
  void readKeys();
  void place();
  engine::core::GameObject* focused_ = nullptr;
  bool searchAll_ = true;
  static inline KeyboardFocus* live_ = nullptr;
  static inline bool typing_ = false;
};

void registerKeyboardFocus();

}  // namespace game::platform
