// buttonIndex: selecting a control on the layout screen. A press selects the control
// (its two sliders shown, every marker hidden, the player's arrangement in force); the
// release shows the marker of the control that carries this component. Until the
// player selects one, the sliders of control 8 stand in: alone from the screen's first
// drawn frame (every pair has started and stored its control's look by then), and
// again one second after start.
#pragma once

#include <vector>

#include "engine/core/component.hpp"

namespace game::controls {

class buttonIndex : public engine::core::Component {
 public:
  // The selected control.
  static inline int i = 0;
  static constexpr int kStandInControl = 8;
  static constexpr double kStandInDelay = 1.0;

  std::vector<engine::core::GameObject*> Buttons;
  std::vector<engine::core::GameObject*> AlphaSliders;
  std::vector<engine::core::GameObject*> ScaleSliders;

  void start() override;
  void lateUpdate() override;
  void brakedown(int number);
  void brakeUp();
  void DummySliders();

 private:
  bool standInShown_ = false;
  void hideSliders();
  void showSliders(int number);
};

void registerButtonIndex();

}  // namespace game::controls
