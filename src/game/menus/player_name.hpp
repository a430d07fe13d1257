// PlayerName: the text field of the player's shown name in the hub's settings. A tap
// on the field starts typing; letters, digits and blanks are added (Shift for capitals),
// Backspace takes the last one off, Enter or Escape ends typing; while it types, no
// other key works the screen. Each change is stored under "player" at once.
#pragma once

#include <cstddef>
#include <string>

#include "engine/core/component.hpp"

namespace engine::ui {
class Text;
}

namespace game::menus {

class PlayerName : public engine::core::Component {
 public:
  static constexpr std::size_t kMaxLength = 16;

  engine::ui::Text* label = nullptr;
  // Shown while the field takes keys.
  engine::core::GameObject* caret = nullptr;
  // Shown in the field while no name is stored.
  std::string placeholder = "Tap to type your name";

  void onEnable() override;
  void onDisable() override;
  void update() override;

  void edit();
  void done();

 private:
  void show();
  void setTyping(bool on);
  bool typing_ = false;
};

void registerPlayerName();

}  // namespace game::menus
